#pragma once
// What the session hands the windows and the translation of texts below it: its language, connections
// and user, and the look the user chose. Called wherever one of them changes (start, connect, the
// language picked, sign-in, another font size).

// The translation reads on the main connection and adds missing texts on the self-committing one, as
// the signed-in user; without a connection it is cleared. Qt's own texts take the same language.
void UzstaditSesijasTulkosanu();
// The user's font size and the "leave the main window in sight" setting for every window.
void UzstaditSesijasIzskatu();
// The font character set of print forms (IrKrievuFonts) read on the session's main connection.
int IrKrievuFonts();
// The spreadsheet export's error row, on the session's self-committing connection as the signed-in
// user. Set once a program has the session; again does no harm.
void UzstaditSesijasIzvadi();

// The same on the session handed in. The spreadsheet export's error rows go to that session for as
// long as the program runs, so it is set by the one that owns the session.
class TMainFormDati;
void UzstaditSesijasTulkosanu(TMainFormDati& sesija);
void UzstaditSesijasIzskatu(TMainFormDati& sesija);
int IrKrievuFonts(TMainFormDati& sesija);
void UzstaditSesijasIzvadi(TMainFormDati& sesija);
