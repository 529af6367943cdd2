#pragma once
// What a session hands the windows and the translation of texts below it: its language, connections
// and user, and the look the user chose. Called wherever one of them changes (start, connect, the
// language picked, sign-in, another font size).

class TMainFormDati;

// The translation reads on the main connection and adds missing texts on the self-committing one, as
// the session's user; without a connection it is cleared. Qt's own texts take the same language.
void UzstaditSesijasTulkosanu(TMainFormDati& sesija);
// The user's font size and the "leave the main window in sight" setting for every window.
void UzstaditSesijasIzskatu(TMainFormDati& sesija);
// The font character set of print forms (IrKrievuFonts) read on the session's main connection.
int IrKrievuFonts(TMainFormDati& sesija);
// The spreadsheet export's error rows go to this session's self-committing connection as its user for
// as long as the program runs, so the one that owns the session sets it; again does no harm.
void UzstaditSesijasIzvadi(TMainFormDati& sesija);
