#pragma once

// Gives the document writers' goods lookup and the goods picker's price the goods object.
// Called once when the main window is created.
void RegistretPrecuSaites();
