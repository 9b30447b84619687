#pragma once

class IQLRYSessionPrefs;

// The filter settings of the host's current session, from its workspace, with a reference the caller
// releases; null without a session, a workspace or the settings on it. Never fails.
IQLRYSessionPrefs* QuerySessionPrefs();
