#include "encoder/m32/m32_texts.h"

#include <iterator>

#include "encoder/m32/keywords.h"
#include "platform/config.h"

namespace m32 {
namespace {

// The built-in German words of slots 51 to 134; slots 1 to 50 have none and
// are read by no record.
constexpr platform::BuiltinText kDefaults[] = {
    {12051, "AUS"},      {12052, "5*2"},      {12053, "KORREKT"},  {12054, "OFFEN"},    {12055, "GESCHL"},
    {12056, "WKZW.PKT"}, {12057, "NULL.PKT"}, {12058, "FEST.PKT"}, {12059, "BELI.PKT"}, {12060, "FLA-X"},
    {12061, "FLA-Y"},    {12062, "FLA-Z"},    {12063, "TAS-X"},    {12064, "TAS-Y"},    {12065, "ERHO-X"},
    {12066, "ERHO-Y"},   {12067, "BRG-XY"},   {12068, "R-E-XY"},   {12069, "ECKXYth"},  {12070, "FU-KOR"},
    {12071, "RECHTS"},   {12072, "LINKS"},    {12073, "KURZ"},     {12074, "PKT"},      {12075, "LNE"},
    {12076, "RTW"},      {12077, "GIT"},      {12078, "KRE"},      {12079, "BOG"},      {12080, "SEH"},
    {12081, "KRS"},      {12082, "VIE"},      {12083, "LINIE"},    {12084, "RECHTS"},   {12085, "LINKS"},
    {12086, "OBEN"},     {12087, "UNTEN"},    {12088, "LINKS"},    {12089, "RECHTS"},   {12090, "ZE.BO"},
    {12091, "KRS.F"},    {12092, "BOHR"},     {12093, "SPAN"},     {12094, "ENTS"},     {12095, "AUTO"},
    {12096, "GBO"},      {12097, "ENTS"},     {12098, "BOHRGE"},   {12099, "FEST"},     {12100, "ZYKLUS1"},
    {12101, "ZYKLUS2"},  {12102, "ZYKLUS3"},  {12103, "LINKS"},    {12104, "RECHTS"},   {12105, "LINKSh"},
    {12106, "RECHTSh"},  {12107, "BEI-X"},    {12108, "BEI-Y"},    {12109, "EIN-X"},    {12110, "EIN-Y"},
    {12111, "X-KURZ"},   {12112, "Y-KURZ"},   {12113, "XB-AS"},    {12114, "YB-AS"},    {12115, "RECHTS"},
    {12116, "LINKS"},    {12117, "STAND"},    {12118, "RAMPE"},    {12119, "HELIX"},    {12120, "ENTSP"},
    {12121, "ZE.BOH."},  {12122, "BOHRER"},   {12123, "REIBAHLE"}, {12124, "GEW.BOHR"}, {12125, "H.SCHNIT"},
    {12126, "BOHRST."},  {12127, "R.BOHR."},  {12128, "KRS.FRA"},  {12129, "PLANFR"},   {12130, "SCHAFTFR"},
    {12131, "ENTSPAN"},  {12132, "TASTER"},   {12133, "KUGELFR"},  {12134, "SONDER"},
};

platform::TextTable& Texts() {
  static platform::TextTable texts(kTextBase, kLastTextId - kTextBase + 1);
  return texts;
}

int& Factor() {
  static int factor = 10;
  return factor;
}

}  // namespace

const std::string& Slot(int n) { return Texts()(kTextBase + n); }

int InchFactor() { return Factor(); }

std::span<const platform::BuiltinText> DefaultTexts() { return kDefaults; }

void StartUp() {
  platform::Config config;
  platform::ReadConfig(config);
  if (config.spec == "MM") Factor() = 1;
  else if (config.spec == "INCH") Factor() = 10;
  platform::TextTable& texts = Texts();
  texts.Clear();
  platform::LoadLanguageTexts(config.lang, texts, kFirstTextId, kLastTextId, kDefaults, std::size(kDefaults));
  BindKeywords();
}

}  // namespace m32
