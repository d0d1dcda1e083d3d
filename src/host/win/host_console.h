#pragma once

// Console output of a program that runs without a console of its own.

// Opens a new console and points standard output and standard error at it.
void OpenDebugConsole();

// Uses the console of the process that started the program (a command prompt); only when there is
// none and a debugger is attached does it open a console of its own.
void AttachHostConsole();
