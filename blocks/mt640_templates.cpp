// The 640MT templates: the distinct program lines, then each template as its
// lines in order. SEP, E<code> and LC<code> lines are built by the frame.
#include "blocks/mt640_templates.h"

namespace blocks {
namespace {

constexpr CatalogueLine kLines[] = {
    {"H01",
     "Enr.    MAT.      MAX-AD    MIN-ID    LAENGE    DBRE      SA-X      SA-Z      PLANAUF                                              0000"},
    {"H02",
     "ENr.    EINH                                                                                                                       0000"},
    {"H03",
     "SEQ     FIG                SPT-X     SPT-Z     EPT-X     EPT-Z               RADIUS                                                0000"},
    {"H04",
     "ENr.    EINH         M1      M2      M3      M4            M5      M6      M7      M8            M9      M10     M11     M12       0000"},
    {"H05",
     "ENr.    EINH    ART                                          KOR-WKZ                   SNS-WKZ                                     0000"},
    {"H06",
     "SEQ              SPT-X               SPT-Z                                             TOL-1     TOL-2     B                       0000"},
    {"H07",
     "ENr.    EINH     ZAEHLEN   FESTE POS TNr.      KONTI.    A.S.      KORR.                                                           0000"},
    {"H08",
     "ENr.    EINH     EINST-Nr  KOPF      SPDL      DRUCK     FUTTER                                                                    0000"},
    {"H09",
     "ENr.    EINH     TYP       KOPF      SPDL                                                                                          0000"},
    {"H10",
     "ENr.    EINH     TNr.      A.S.                                                                                                    0000"},
    {"H11",
     "ENr.    EINH    #  CPT-X     CPT-Z                         RV        FV        R-VORS.   R-TFE.    R-WKZ.    F-WKZ.                0000"},
    {"H12",
     "SEQ     FIG      S-CNR     SPT-X     SPT-Z     EPT-X     EPT-Z     E-CNR     RADIUS    RT                                          0000"},
    {"H13",
     "ENr.    EINH       CPT-X     CPT-Z     AUF-X     AUF-Z     RV        FV        R-VORS.   R-TFE.    R-WKZ.    F-WKZ.                0000"},
    {"H14",
     "ENr.    EINH    #                                          RV        FV        R-VORS.   R-TFE.    R-WKZ.    F-WKZ.                0000"},
    {"H15",
     "SEQ                        SPT-X     SPT-Z     EPT-X     EPT-Z     E-CNR               RT                                          0000"},
    {"H16",
     "ENr.    EINH                                               RV        FV        R-VORS.   R-TFE.    R-WKZ.    F-WKZ.                0000"},
    {"H17",
     "SEQ                        SPT-X     SPT-Z     EPT-X     EPT-Z                         RT                                          0000"},
    {"H18",
     "ENr.    EINH    #  AUSLF     STEIG.    WINKL     GANGE     TIEFE     A.S.      SCH.      TIEFE     WERKZEUG                        0000"},
    {"H19",
     "SEQ                        SPT-X     SPT-Z     EPT-X     EPT-Z                                                                     0000"},
    {"H20",
     "ENr.    EINH    #  Nr.       ABSTAND   BRT       SA-AUF    RV        FV        VORSCH    TIEFE     R-WKZ.    F-WKZ.                0000"},
    {"H21",
     "SEQ              S-CNR     SPT-X     SPT-Z     EPT-X     EPT-Z     E-CNR     WINKEL    RT                                          0000"},
    {"H22",
     "ENr.    EINH    #  DURCH     TIEFE-1   TIEFE-2   TIEFE-3                       SCH.      VORSCHUB  WERKZEUG                        0000"},
    {"H23",
     "SEQ                                  SPT-Z               EPT-Z                                                                     0000"},
    {"H24",
     "ENr.    EINH       NOM-D     ABSTAND                                           SCH.                WERKZEUG                        0000"},
    {"H25",
     "ENr.    EINH     WECHSEL-PKT                                       GETRIEBE            WERKZEUG                                    0000"},
    {"H26",
     "SEQ     G           DATEN-1     DATEN-2     DATEN-3     RADIUS/VARIABLE      UPM       VORSCHUB  M         KOR                     0000"},
    {"H27",
     "ENr.    EINH     WECHSEL-PKT                                       GETRIEBE  WERKZEUG  NOM-D                                       0000"},
    {"H28",
     "SEQ     G           DATEN-1     DATEN-2     DATEN-3     RADIUS               UPM       VORSCHUB  M         KOR                     0000"},
    {"H29",
     "ENr.    EINH     MODE   POS-B     POS-C     DURCH     TIEFE     FASE                                                               0000"},
    {"H30",
     "SNr.    WKZ         NOM-D          BOH.D       BOHRTIE     VORGE D     VORGTIE     RT          TIEFE       SCH.  VOR.  M   M       0000"},
    {"H31",
     "FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     Nr.       WINKL     Q    R                                                          0000"},
    {"H32",
     "ENr.    EINH     MODE   POS-B     POS-C     FS-DIA    FS-DEP    FASE      GRT       DURCH     TIEFE                                0000"},
    {"H33",
     "ENr.    EINH     MODE   POS-B     POS-C     FS-DIA    FS-DEP    DURCH     TIEFE     FASE                                           0000"},
    {"H34",
     "ENr.    EINH     MODE   POS-B     POS-C     DURCH     TIEFE     FASE      VOR-REIB                                                 0000"},
    {"H35",
     "ENr.    EINH     MODE   POS-B     POS-C     NOM       DURCH     ABST      GEW-TIE   FASE                                           0000"},
    {"H36",
     "ENr.    EINH     MODE   POS-B     POS-C     DURCH     TIEFE     GRT       WA        VORGE-D   VORGTIE   FASE      WA               0000"},
    {"H37",
     "ENr.    EINH     MODE   POS-B     POS-C     TORN      DURCH     TIEFE     FASE      GRT    VORGE-D   FASE      ABST.1    ABST.2    0000"},
    {"H38",
     "ENr.    EINH     MODE   POS-B     POS-C     NOM       DURCH     ABST      GEW-TIE   FASE      FS-DIA    FS-DEP    FASE      GRT    0000"},
    {"H39",
     "ENr.    EINH     MODE   POS-B     POS-C     DURCH     TIEFE     FASE      WA                                                       0000"},
    {"H40",
     "ENr.    EINH     MODE   POS-B     POS-C     DURCH     TIEFE     FASE      GRT       WA        VORGE-D                              0000"},
    {"H41",
     "ENr.    EINH     MODE   POS-B     POS-C     FS-DIA    FS-DEP    FASE      GRT       WA        DURCH     TIEFE     FASE      WA     0000"},
    {"H42",
     "ENr.    EINH     MODE   POS-B     POS-C     FS-DIA    FS-DEP    FASE      GRT WA  VORGE-D   DURCH     TIEFE     FASE      GRT WA   0000"},
    {"H43",
     "ENr.    EINH     MODE   POS-B     POS-C     AUF-A     AUF-R     RT        FIN-A                                                    0000"},
    {"H44",
     "SNr.    WKZ         NOM-D          ANF-1       ANF-2       BA.AR       AVS         ST-A        SB-R        SCH.  VOR.  M   M       0000"},
    {"H44a",
     "SNr.    WKZ         NOM-D          ANF-1       ANF-2       BA.AR       AVS         ST-A        SB-R        SCH.  VOR.  M           0000"},
    {"H45",
     "FRM     PTN      Z-KOR     R-KOR     R/x       C/y       R/th      I         J         P         CNR       RT                      0000"},
    {"H46",
     "ENr.    EINH     MODE   POS-B     POS-C     AUF-A     AUF-R     RT        FIN-A     FIN-R                                          0000"},
    {"H47",
     "ENr.    EINH     MODE   POS-B     POS-C     EINMIS-Z  EINMIS-R  FASE                                                               0000"},
    {"H48",
     "ENr.    EINH     MODE   POS-B     POS-C     AUF-A               GRT                 FIN-A                                          0000"},
    {"H49",
     "ENr.    EINH     MODE   POS-B     POS-C     AUF-A               GRT       WA        FIN-A     FIN-RAD   EINMIS-R  FASE             0000"},
    {"H50",
     "ENr.    EINH     MODE   POS-B     POS-C     AUF-A     NUTBREI   GRT       WA        FIN-A     FIN-RAD                              0000"},
    {"U0100",
     "0     C45         20.       1.        100.      200       3.        4.        2.                                                   0100"},
    {"U0200",
     "1     ROU AUS                                                                                                                      0200"},
    {"U0300",
     "1     M CODE                                                                                                                       0300"},
    {"U0400",
     "1     MES                                                    TASTER    AUS 45.       A MTS AUS A                                   0400"},
    {"U0500",
     "1       ENDE     0         0         0         0         0         0                                                               0500"},
    {"U0800",
     "1     TRS                                                                                                                          0800"},
    {"U0900",
     "1     SEP                                                                                                                          0900"},
    {"U0B00",
     "1     UNTER PR                                                                                                                     0B00"},
    {"U1000",
     "1     WEL AUS   0  10.       10.                           10        10        12.       3.                                        1000"},
    {"U1100",
     "1     KOP AUS      10.       10.       0.        0.        10        10        12.       3.                                        1100"},
    {"U1200",
     "1     FAS AUS   0                                          10        10        12.       3.                                        1200"},
    {"U1300",
     "1     SCH PLA                                              10        10        12.       3.                                        1300"},
    {"U1400",
     "1     GEW AUS   0  10.       2.        3         4         12.       6         7         *                                         1400"},
    {"U1500",
     "1     EST AUS   0  4         6.        5.        *         *         12        13.       4.        *   *                           1500"},
    {"U1600",
     "1     BOH PLA                                                                                                                      1600"},
    {"U1700",
     "1     GBO PLA                                                                                                                      1700"},
    {"U1800",
     "1     MNL                                                                                                                          1800"},
    {"U2700",
     "1     FNL                                                                                                                          2700"},
    {"U3000",
     "1     BOHREN     XC     *         *         7.        12.       0.5                                                                3000"},
    {"U3100",
     "1     ANSENKEN   XC     *         *         11.       12.       0.5       1         12.       13.                                  3100"},
    {"U3200",
     "1     R.SENKEN   XC     *         *         11.       12.       13.       14.       1.2                                            3200"},
    {"U3300",
     "1     REIBEN     XC     *         *         7.        12.       0.5       BOHRER                                                   3300"},
    {"U3400",
     "1     GEW.BOH.   XC     *         *         M 5.      5.        0.8       16.       1.2                                            3400"},
    {"U3500",
     "1     R.AUSBOH   XC     *         *         11.       12.       1         2         13.       14.       1.5       3                3500"},
    {"U3600",
     "1     KRS.FRAS   XC     *         *         0         10.       11.       1.2       1      13.       14.       *         *         3600"},
    {"U3700",
     "1     SGEW.BOH   XC     *         *         M 5.      5.        0.8       16.       1.2       5.2       10        1.2       3      3700"},
    {"U3800",
     "1     A.BOH T1   XC     *         *         11.       12.       1.        2                                                        3800"},
    {"U3900",
     "1     A.BOH S1   XC     *         *         11.       12.       1.        1         2         3.                                   3900"},
    {"U3A00",
     "1     A.BOH T2   XC     *         *         11.       12.       1.3       1         2         16.       17.       1.8       3      3A00"},
    {"U3B00",
     "1     A.BOH S2   XC     *         *         11.       12.       1.3       1   2   16.       17.       18        1.9       3   4    3B00"},
    {"U6800",
     "1     LINIE MT   XC     *         *         5.        5.        3         0.6                                                      6800"},
    {"U6900",
     "1     LINIE R    XC     *         *         5.        5.        3         0.6       0.6                                            6900"},
    {"U6A00",
     "1     LINIE L    XC     *         *         5.        5.        3         0.6       0.6                                            6A00"},
    {"U6B00",
     "1     LINIE A    XC     *         *         5.        5.        3         0.6       0.6                                            6B00"},
    {"U6C00",
     "1     LINIE I    XC     *         *         5.        5.        3         0.6       0.6                                            6C00"},
    {"U7000",
     "1     FASEN R    XC     *         *         5.        99.       0.6                                                                7000"},
    {"U7100",
     "1     FASEN L    XC     *         *         5.        99.       0.6                                                                7100"},
    {"U7200",
     "1     FASEN A    XC     *         *         5.        99.       0.6                                                                7200"},
    {"U7300",
     "1     FASEN I    XC     *         *         5.        99.       0.6                                                                7300"},
    {"U7800",
     "1     FLACH      XY     *         0.        5.                  1                   0.1                                            7800"},
    {"U7900",
     "1     PLAN       XY     *         0.        5.                  1                   0.1                                            7900"},
    {"U7B00",
     "1     TASCHEN    XY     *         0.        5.                  1         1         0.1       0.1       99.       0.               7B00"},
    {"U7E00",
     "1     NUTEN      XC     *         0.        5.        12        1         1         0.1       0.1                                  7E00"},
    {"D01",
     " 1    ZE.BOH.       20.            13.         *           *           *           118         ZE.BO       22    0.06  8           B000"},
    {"D02",
     " 2    BOHRER        11.            11.         12.         1           100         BOHR        5.5         19    0.115 8           B000"},
    {"D03",
     " 3    H.SCHNIT      11.            11.         12.         *           100         *           *           19    0.115 8           B000"},
    {"D04",
     " 3    REIBAHLE      12.            12.         13.         *           *           *           G01         18    0.02  8           B000"},
    {"D05",
     " 3    GEW.BOHR      M 14.          14.         20.         GEW.        *           FEST        2.          18    0.02  8           B000"},
    {"D06",
     " 3    BOHRST.       11.            11.         12.         ZYKLUS1     100         0           3.          19    0.115 8           B000"},
    {"D07",
     " 4    KRS.FRA       11.            11.         12.         1           100         *           5.5         19    0.115 8           B000"},
    {"D08",
     " 5    R.BOHR.       11.            11.         12.         1.          100.        3           5.5         19    0.115 8           B000"},
    {"D09",
     " 1    SCHAFTFR      20.            13.                                                                     22    0.06  8           B000"},
    {"D10",
     " 2    KRS.FRA       11.            11.         12.         1           100         *           5.5         19    0.115 8           B000"},
    {"D11",
     " 5    GEW.BOHR      M 14.          14.         20.         GEW.        *           FEST        2.          18    0.02  8           B000"},
    {"D12",
     "R1    SCHAFTFR      10.      A     ?           ?           *                                   *           76    0.123             B100"},
    {"D13",
     "F2    SCHAFTFR      12.      B     ?           ?           *                       *           *           76    0.313             B100"},
    {"D14",
     "R1    SCHAFTFR      10.      A     ?           ?                                               *           76    0.123             B100"},
    {"D15",
     "F2    SCHAFTFR      12.      B     ?           ?                                   *           *           76    0.313             B100"},
    {"D16",
     " 1    KRS.FRA       10.      A     ?           ?           *                       *           *           76    0.123             B100"},
    {"D17",
     " 1    KRS.FRA       10.      A     ?           ?                                   *           *           76    0.123             B100"},
    {"D18",
     "R1    PLANFR        10.      A     ?           ?                       *                                   76    0.123             B200"},
    {"D19",
     "F2    PLANFR        12.      B     ?           ?                       *           *                       76    0.313             B200"},
    {"D20",
     "R1    SCHAFTFR      10.      A     ?           ?                                                           76    0.123             B200"},
    {"D21",
     "F2    SCHAFTFR      12.      B     ?           ?                                   *                       76    0.313             B200"},
    {"D22",
     " 3    KRS.FRA       20.      C                                                     *           *                                   B200"},
    {"D23",
     "R1    SCHAFTFR      1.             ?           ?                                                           76    0.123             B200"},
    {"D24",
     "F2    SCHAFTFR      1.             ?           ?                                   *                       76    0.313             B200"},
};

constexpr Template kTemplates[] = {
    {"0100", 0, "H01 U0100 SEP"},  // 0100 common unit
    {"0200", 30000, "SEP H02 U0200 H03 E4000 SEP"},  // 0200 ROU AUS
    {"0300", 30001, "SEP H04 U0300 SEP"},  // 0300 M CODE
    {"0400", 30002, "SEP H05 U0400 H06 E4100 SEP"},  // 0400 MES
    {"0500", 30003, "SEP H07 U0500"},  // 0500 ENDE
    {"0800", 30004, "SEP H08 U0800 SEP"},  // 0800 TRS
    {"0900", 30005, "SEP H09 U0900 SEP"},  // 0900 SEP
    {"0B00", 30006, "SEP H10 U0B00 SEP"},  // 0B00 UNTER PR
    {"1000", 30011, "SEP H11 U1000 H12 E5000 SEP"},  // 1000 WEL AUS
    {"1100", 30012, "SEP H13 U1100 H12 E5000 SEP"},  // 1100 KOP AUS
    {"1200", 30013, "SEP H14 U1200 H15 E5100 SEP"},  // 1200 FAS AUS
    {"1300", 30014, "SEP H16 U1300 H17 E5200 SEP"},  // 1300 SCH PLA
    {"1400", 30015, "SEP H18 U1400 H19 E5300 SEP"},  // 1400 GEW AUS
    {"1500", 30016, "SEP H20 U1500 H21 E5400 SEP"},  // 1500 EST AUS
    {"1600", 30017, "SEP H22 U1600 H23 E5500 SEP"},  // 1600 BOH PLA
    {"1700", 30018, "SEP H24 U1700 H23 E5500 SEP"},  // 1700 GBO PLA
    {"1800", 30007, "SEP H25 U1800 H26 E5600 SEP"},  // 1800 MNL
    {"2700", 30008, "SEP H27 U2700 H28 E6300 SEP"},  // 2700 FNL
    {"3000", 30019, "SEP H29 U3000 H30 D01 D02 H31 EB900 SEP"},  // 3000 BOHREN
    {"3100", 30020, "SEP H32 U3100 H30 D01 D02 H31 EB900 SEP"},  // 3100 ANSENKEN
    {"3200", 30021, "SEP H33 U3200 H30 D01 D02 D03 H31 EB900 SEP"},  // 3200 R.SENKEN
    {"3300", 30022, "SEP H34 U3300 H30 D01 D02 D04 H31 EB900 SEP"},  // 3300 REIBEN
    {"3400", 30023, "SEP H35 U3400 H30 D01 D02 D05 H31 EB900 SEP"},  // 3400 GEW.BOH.
    {"3500", 30024, "SEP H36 U3500 H30 D01 D02 D06 D07 D08 H31 EB900 SEP"},  // 3500 R.AUSBOH
    {"3600", 30025, "SEP H37 U3600 H30 D09 D10 H31 EB900 SEP"},  // 3600 KRS.FRAS
    {"3700", 30026, "SEP H38 U3700 H30 D01 D02 D06 D07 D11 H31 EB900 SEP"},  // 3700 SGEW.BOH
    {"3800", 30027, "SEP H39 U3800 H30 D01 D02 D06 D07 H31 EB900 SEP"},  // 3800 A.BOH T1
    {"3900", 30028, "SEP H40 U3900 H30 D01 D02 D06 D07 H31 EB900 SEP"},  // 3900 A.BOH S1
    {"3A00", 30029, "SEP H41 U3A00 H30 D01 D02 D06 D07 H31 EB900 SEP"},  // 3A00 A.BOH T2
    {"3B00", 30030, "SEP H42 U3B00 H30 D01 D02 D06 D07 H31 EB900 SEP"},  // 3B00 A.BOH S2
    {"6800", 30031, "SEP H43 U6800 H44 D12 D13 H45 LC900 SEP"},  // 6800 LINIE MT
    {"6900", 30032, "SEP H46 U6900 H44 D12 D13 H45 LC900 SEP"},  // 6900 LINIE R
    {"6A00", 30033, "SEP H46 U6A00 H44a D12 D13 H45 LC900 SEP"},  // 6A00 LINIE L
    {"6B00", 30034, "SEP H46 U6B00 H44 D14 D15 H45 LC900 SEP"},  // 6B00 LINIE A
    {"6C00", 30035, "SEP H46 U6C00 H44 D14 D15 H45 LC900 SEP"},  // 6C00 LINIE I
    {"7000", 30036, "SEP H47 U7000 H44 D16 H45 LC900 SEP"},  // 7000 FASEN R
    {"7100", 30037, "SEP H47 U7100 H44 D16 H45 LC900 SEP"},  // 7100 FASEN L
    {"7200", 30038, "SEP H47 U7200 H44 D17 H45 LC900 SEP"},  // 7200 FASEN A
    {"7300", 30039, "SEP H47 U7300 H44 D17 H45 LC900 SEP"},  // 7300 FASEN I
    {"7800", 30040, "SEP H48 U7800 H44 D18 D19 H45 LCB00 SEP"},  // 7800 FLACH
    {"7900", 30041, "SEP H48 U7900 H44 D20 D21 H45 LCB00 SEP"},  // 7900 PLAN
    {"7B00", 30043, "SEP H49 U7B00 H44 D20 D21 D22 H45 LCB00 SEP"},  // 7B00 TASCHEN
    {"7E00", 30046, "SEP H50 U7E00 H44 D23 D24 H45 LC900 SEP"},  // 7E00 NUTEN
};
}  // namespace

Catalogue Mt640Catalogue() { return {kLines, kTemplates}; }

}  // namespace blocks
