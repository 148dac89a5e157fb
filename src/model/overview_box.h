#pragma once
// The boxes of the building overview, as the main window shows them.

namespace tarvelo {

// Index layouts: one box (index 0); per storey fl (0..1); per storey and
// direction fl*2 + d (0..3); per storey and zone fl*4 + z (0..7).
enum class Overview_Box {
    Title,            // "物件名"
    Title_Jimusyo,    // "事務所名"
    Title_Sekkeisya,  // "設計者名"
    MJ_Count,         // module counts, 0 X, 1 Y
    YukaMenseki,      // floor areas per storey
    JisinKeisuu,      // seismic coefficients per storey
    MitukeMenseki,    // wind-facing areas per storey and direction
    HuuatuKeisuu,     // wind pressure coefficient
    ZoonMenkeki,      // 1/4-zone floor areas
    ZoonKeisuu,       // 1/4-zone coefficients
    MonookiMenkeki,   // 1/4-zone storage areas
    Omomi,            // storey weights of the outline-centroid method
};

}  // namespace tarvelo
