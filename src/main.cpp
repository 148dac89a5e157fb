/*
 * The program's entry point hands the command line to App_Main and returns its exit code.
 */
#include "main_window/ui/startup.h"

int main(int argc, char** argv) { return tarvelo::App_Main(argc, argv); }
