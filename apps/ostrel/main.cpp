#include "content/Content.h"

int main(int argc, char** argv) { return RunGame(kOstrel, argc, argv); }
