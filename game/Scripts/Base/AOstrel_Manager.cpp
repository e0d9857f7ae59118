/*
 * Keeps the first manager across scene loads; a later one is switched off before its object is
 * destroyed.
 */
#include "game/Scripts/Base/AOstrel_Manager.h"

bool AOstrel_Manager::KeepOnly(const AOstrel_Manager* first) {
    if (first == this) {
        Object().KeepAcrossLoads();
        return true;
    }
    Object().SetActive(false);
    Destroy(&Object());
    return false;
}
