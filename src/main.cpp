#include "main_window/ui/app_main.h"

int main(int argc, char** argv) { return tarvelo::App_Main(argc, argv); }
