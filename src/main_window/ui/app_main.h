#pragma once

namespace tarvelo {

// Builds the application and runs the program until it ends; returns the exit code.
int App_Main(int argc, char** argv);

}  // namespace tarvelo
