// A test add-in: asks the host for what $PROBE_ASK lists (c contours,
// p points, z a zero point; "cpz" when unset) and prints each answer on
// standard output, so that tests see what an add-in gets.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/host_api.h"
#include "orv/abi.h"

namespace {

void PrintChains(const char* what, int result, _CHAIN* chains) {
  std::printf("%s %d", what, result);
  for (_CHAIN* c = chains; c; c = c->next) {
    std::printf(" [");
    for (chain_ent* e = c->start; e; e = e->next) {
      __ent record;
      get_ent_from_eptr(e->e_ptr, &record);
      std::printf("%s%s%s", e == c->start ? "" : " ", record.handle, e->reversed ? "-" : "+");
    }
    std::printf("]%s", c->closed ? " closed" : "");
  }
  std::printf("\n");
}

}  // namespace

ORV_EXPORT int m_version(int version) { return version / 100 == 16 ? version : 1600; }

ORV_EXPORT int m_main(int) {
  const char* ask = std::getenv("PROBE_ASK");
  std::string steps = ask ? ask : "cpz";
  for (char step : steps) {
    _CHAIN* chains = nullptr;
    RecordBoundaries_Add_Chain(const_cast<char*>(__FILE__), const_cast<char*>("probe_select"), __LINE__, &chains, 1);
    if (step == 'c') {
      int r = chain_it("Konturen w\xE4hlen", &chains);
      PrintChains("contours", r, chains);
    } else if (step == 'p') {
      int r = chain_it_point("Punkte w\xE4hlen", &chains);
      PrintChains("points", r, chains);
    } else if (step == 'z') {
      double p[3] = {0, 0, 0};
      char how = 0, picked = 0;
      int r = point_proc("Nullpunkt w\xE4hlen", &how, p, &picked);
      std::printf("zero %d %.3f %.3f %.3f\n", r, p[0], p[1], p[2]);
    }
    std::printf("view %d\n", constr_view_n);
    free_chains(&chains);
  }
  std::fflush(stdout);
  return static_cast<int>(0x80000000u);
}
