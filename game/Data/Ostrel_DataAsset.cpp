/*
 * Does the lookup and the error message for `Instance` outside the template, so its header needs
 * neither the resource nor the logging header.
 */
#include "game/Data/Ostrel_DataAsset.h"

#include "engine/storage/Resources.h"
#include "game/Scripts/Ostrel.h"

Shared<Asset> Ostrel_DataAssetBase::Find(std::string_view name) { return Resources::Find(name); }

void Ostrel_DataAssetBase::ReportMissing(std::string_view name) {
    Ostrel::DebugLogError(
        "{0} asset not found in Resources folder! Please ensure {0}.asset exists at Resources/{0}.asset", name);
}
