#pragma once

// Closes every panel of the PanelRegistry that the host's panel manager has, through the host's panel
// utility. A panel without a UID is only warned about (a debug warning); the others still close. A missing
// session, application or panel manager is a programming error.
void ClosePlugInPanels();
