#include "editor/t_plus/t_plus_state.h"

namespace editor {

// Made before the application object, whose start-up runs at load.
#define ORV_TPLUS_STATE __attribute__((init_priority(1000)))
std::string g_measureTypeNew ORV_TPLUS_STATE;
std::string g_measureTypeOld ORV_TPLUS_STATE;
std::string g_millTypeOld ORV_TPLUS_STATE;
std::string g_millTypeNew ORV_TPLUS_STATE;
int g_krsTitleVariant = 0;

}  // namespace editor
