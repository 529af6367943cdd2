#pragma once
#include <QString>

class To_pavadz;

// The current waybill through a template the user picks: a .qr2 layout goes to the designer, a
// .docx (or an old .doc, which the filler refuses with its message) to the Word filler. Returns the
// filled document or the designer's data file; empty when nothing was made.
QString DrukatPavadzNoSablona(To_pavadz* f);
