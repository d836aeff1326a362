// Visibility of the dialog layer's public interface: the layer is one shared
// library per process; everything not marked stays hidden.
#pragma once

#define ORV_UI_API __attribute__((visibility("default")))
#define ORV_UI_LOCAL __attribute__((visibility("hidden")))
