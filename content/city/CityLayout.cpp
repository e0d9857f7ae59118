#include "content/city/CityLayout.h"

#include "engine/storage/Resources.h"

const CityLayout& CityLayout::Get() { return *Resources::Load<CityLayout>("CityLayout"); }
