#pragma once

// Resource identifiers shared by the program's resource script and its code.
#define kAppIconId 101
