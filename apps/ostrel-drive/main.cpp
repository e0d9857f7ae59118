#include "content/Content.h"

int main(int argc, char** argv) { return RunDriver(kOstrel, argc, argv); }
