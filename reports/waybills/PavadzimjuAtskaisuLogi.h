#pragma once
class LoguRegistrs;

// The waybill reports hub's menu row, its report forms by name and the windows the localisation editor
// collects.
void RegistretPavadzimjuAtskaisuLogus(LoguRegistrs& r);
