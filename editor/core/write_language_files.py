#!/usr/bin/env python3
"""Writes the Matrix I editor's texts (ids 1401 to 1701) into lang/LangGerman.lng
and lang/LangEnglish.lng as exact CP1252 bytes, keeping every other id's line.

German: the built-in texts, read from matrix_i_texts.cpp, so that both agree.
English: the translations below. Run from anywhere; rerun after changing either.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import language_files  # noqa: E402
LANG = os.path.join(HERE, "..", "..", "lang")
FIRST, LAST = 1401, 1701

ENGLISH = {
    1401: "Common unit", 1402: "Common sequence", 1405: "End unit", 1406: "End sequence",
    1407: "Sub-program unit", 1408: "Sub-program sequence", 1409: "Conventional unit",
    1410: "Conventional sequence", 1411: "M-code unit", 1412: "MMS unit", 1413: "MMS sequence",
    1416: "Drilling unit", 1417: "Spot facing unit", 1418: "Back spot facing unit", 1419: "Reaming unit",
    1420: "Tapping unit", 1421: "Boring unit", 1422: "Circular milling unit", 1423: "Synchronous tapping unit",
    1424: "Boring T1 unit", 1425: "Boring S1 unit", 1426: "Boring T2 unit", 1427: "Boring S2 unit",
    1428: "Line centre unit", 1429: "Line right unit", 1430: "Line left unit", 1431: "Line outside unit",
    1432: "Line inside unit", 1433: "Chamfer right unit", 1434: "Chamfer left unit",
    1435: "Chamfer outside unit", 1436: "Chamfer inside unit", 1437: "Face unit", 1438: "End face unit",
    1439: "Step unit", 1440: "Pocket unit", 1441: "Pocket step unit", 1442: "Pocket valley unit",
    1443: "Slot unit", 1444: "Point tool sequence", 1445: "Line tool sequence", 1446: "Face tool sequence",
    1447: "Point shape sequence", 1448: "Fixed shape sequence", 1449: "Free shape sequence",
    1450: "Block", 1451: "Line mode", 1452: "change", 1453: "delete", 1454: "insert",
    1455: "Tool import", 1456: "Tool reset", 1457: "Mat import", 1458: "Mat reset",
    1459: "Delete SEQ", 1460: "Insert SEQ", 1461: "Graphics",
    1462: "Error: AfxLoadLibrary - cannot access -> %s",
    1463: "Error: GetProcAddress - function not found in -> %s",
    1464: "File could not be deleted (write protection, system attribute..?)",
    1465: "Choose thread type", 1466: "Thread types", 1467: "Metric", 1468: "UN coarse",
    1469: "UN numbered", 1470: "Pipe taper", 1471: "Pipe fine", 1472: "Pipe standard",
    1473: "Take selection", 1474: "Result:", 1475: "Thread%s data incomplete", 1476: "Import",
    1477: "File could not be written (write protection, system attribute..?)",
    1478: "no tool data found", 1479: "no material data found", 1480: "Value list",
    1481: "Manual", 1482: "Tool list", 1483: "roughing", 1484: "finishing", 1485: "X coordinate",
    1486: "Y coordinate", 1487: "Angle coordinate", 1488: "Z coordinate", 1489: "Address%s",
    1490: "Data%s", 1491: "G code%s", 1492: "M or B", 1493: "M/B value", 1494: "Measuring type",
    1495: "A coordinate", 1496: "C coordinate", 1497: "Distance", 1498: "Diameter/width",
    1499: "Feed distance", 1500: "Nominal tool diameter",
    1501: "Tool ID", 1502: "Priority no.", 1503: "Hole diameter", 1504: "Hole depth",
    1505: "Feed override distance", 1506: "Cycle", 1507: "Through-hole diameter",
    1508: "Chamfer size", 1509: "Pre-hole diameter", 1510: "Feed update rate",
    1511: "Through-hole depth", 1512: "Counterbore depth", 1513: "Interference depth",
    1514: "Cutting direction", 1515: "Cutting angle", 1516: "Drilling cycle",
    1517: "Surface roughness", 1518: "Dwell time", 1519: "Centre drill cycle",
    1520: "Drilling depth step in Z", 1521: "Return speed", 1522: "Pitch",
    1523: "Drilling step in diameter", 1524: "Cutting speed", 1525: "Feed", 1526: "M code",
    1527: "Approach point X", 1528: "Approach point Y", 1529: "Machining method",
    1530: "Z axis feed", 1531: "Pecking stroke Z", 1532: "Radial pecking stroke",
    1533: "Machining type", 1534: "Pecking stroke per cycle", 1535: "Shape type", 1536: "Z value",
    1537: "X value", 1538: "Y value", 1539: "Angle%s", 1540: "Distance%s",
    1541: "Data type T1/T2: distance 0 / total 1", 1542: "Number%s",
    1543: "Machine corner points: yes 0 / no 1", 1544: "Machine start point: yes 0 / no 1",
    1545: "Return: initial point 0 / R point 1", 1546: "X value centre", 1547: "X value start point",
    1548: "Y value centre", 1549: "Y value start point", 1550: "Radius", 1551: "X value diagonal point",
    1552: "Y value diagonal point", 1553: "C chamfer, R rounding", 1554: "Corner%s",
    1555: "Angle between X axis + machining", 1556: "X axis vector", 1557: "Y axis vector",
    1558: "Overlap with next shape", 1559: "Wall property", 1560: "Roughing feed",
    1561: "Feed when open", 1562: "Finishing feed", 1563: "Tool path: simult 0 / y-x 1 / x-y 2",
    1564: "Start point:", 1565: "Spindle speed", 1566: "4th axis", 1567: "Blank contour unit",
    1568: "Blank contour sequence", 1569: "Workpiece measuring unit", 1570: "Workpiece measuring sequence",
    1571: "TRS unit", 1572: "SEP unit", 1573: "Tool measuring unit", 1574: "Tool measuring sequence",
    1575: "Bar unit", 1576: "Bar / copy shape sequence", 1577: "Copy unit", 1578: "Corner unit",
    1579: "Corner shape sequence", 1580: "Facing unit",
    1581: "Facing shape sequence", 1582: "Thread unit", 1583: "Thread shape sequence",
    1584: "Groove unit", 1585: "Groove shape sequence", 1586: "T.drilling unit",
    1587: "T.drilling shape sequence", 1588: "T.tapping unit", 1589: "Turning tool sequence",
    1590: "Points %s shape sequence", 1591: "Fixed %s shape sequence", 1592: "Free %s shape sequence",
    1593: "MES unit", 1594: "MES BEI sequence", 1595: "MES ABS/EST/BRT/VER sequence",
    1596: "MES WER sequence", 1597: "MES EXT sequence", 1598: "MES ZKO sequence",
    1599: "MES CKO sequence", 1600: "MNL unit",
    1601: "MNL sequence", 1602: "FBR unit", 1603: "FGH unit", 1604: "BRS unit", 1605: "KRS unit",
    1606: "Point shape sequence", 1607: "FET unit", 1608: "FET sequence", 1609: "FNL unit",
    1610: "FNL sequence", 1611: "Line shape sequence", 1612: "Measuring direction",
    1613: "Direction axis", 1614: "Start point%s", 1615: "End point%s",
    1616: "0: both sides / 1: one side", 1617: "Upper limit%s", 1618: "Lower limit%s",
    1619: "Reference 0: start pt / 1: end pt", 1620: "Reset",
    1621: "Start point type", 1622: "Start point machining", 1623: "End point type",
    1624: "End point machining", 1625: "Radius / taper angle", 1626: "Finishing feed type",
    1627: "Finishing feed", 1628: "Start CTR", 1629: "End CTR", 1630: "Taper angle",
    1631: "Z offset value", 1632: "R offset value", 1633: "R/x coordinates", 1634: "C/y coordinates",
    1635: "C value", 1636: "Angle between Z axis + machining", 1637: "Z axis vector",
    1638: "Z value centre", 1639: "C axis vector", 1640: "C value centre",
    1641: "Intersection position", 1642: "Size / v roughness", 1643: "R/x value", 1644: "C/y value",
    1645: "Z value start point", 1646: "C value start point", 1647: "Z value diagonal point",
    1648: "C value diagonal point", 1649: "Number", 1650: "Included angle", 1651: "Centre point%s",
    1652: "Distance(0) / total length(1)", 1653: "Path direct(0) / YZ(1) / ZY(2)", 1654: "R value",
    1655: "Tool plane", 1656: "Type", 1657: "max cut depth rough.", 1658: "Cut length per pass",
    1659: "Z axis feed", 1660: "Finishing allowance%s",
    1661: "Tool no", 1662: "Tool type", 1663: "Tol. limit upper", 1664: "Tol. limit lower",
    1665: "Reference point, 0=start pt./1-reversed", 1666: "%s coordinate %s. pt",
    1667: "Reference point, 0=right/1-reversed", 1668: "Tol. limit%s",
    1669: "Tool eye, 0=back/1-stay", 1670: "Section no", 1671: "Nominal value of section",
    1672: "Z coordinate meas. pt.", 1673: "%s axis value", 1674: "Return distance",
    1675: "max dist. above nominal Z", 1676: "Measuring width", 1677: "Direction", 1678: "max dist",
    1679: "i = incremental", 1680: "Variable",
    1681: "Speed (S), const. V (V)", 1682: "Value RPM", 1683: "per rev. (U), per min (M)",
    1684: "Tool offset number", 1685: "Coordinate type", 1686: "CTR1/ABS", 1687: "CTR2",
    1688: "Number of holes", 1689: "Blank contour OUT%s", 1690: "Blank contour IN",
    1691: "Surface finish", 1692: "Relief or feed/min", 1693: "MES sequence", 1694: "Working point",
    1695: "P-X", 1696: "P-Z", 1697: "Q-X", 1698: "Q-Z", 1699: "R-X", 1700: "R-Z",
    1701: "Simultaneous",
}


def builtin_texts():
    source = open(os.path.join(HERE, "matrix_i_texts.cpp"), encoding="ascii").read()
    return {int(m.group(1)): language_files.c_literal_bytes(m.group(2))
            for m in re.finditer(r'^\s*\{(\d+), ((?:"(?:[^"\\]|\\.)*"\s*)+)\},\s*$', source, re.M)}


def main():
    german = builtin_texts()
    assert set(german) == set(ENGLISH), sorted(set(german) ^ set(ENGLISH))
    for key, text in ENGLISH.items():
        assert text.count("%s") == german[key].count(b"%s"), key
    language_files.rewrite(os.path.join(LANG, "LangGerman.lng"), german, FIRST, LAST)
    language_files.rewrite(os.path.join(LANG, "LangEnglish.lng"), {k: v.encode("cp1252") for k, v in ENGLISH.items()},
                           FIRST, LAST)


if __name__ == "__main__":
    main()
