#pragma once

// True when the host's UI locale belongs to language group 4, for which the alerts and error strings
// leave out some of their texts.
bool IsUILanguage4();
