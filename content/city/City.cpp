#include "content/city/City.h"

#include "content/city/CityLayout.h"
#include "engine/storage/Resources.h"

void RegisterCity() { Resources::AddData<CityLayout>("CityLayout"); }
