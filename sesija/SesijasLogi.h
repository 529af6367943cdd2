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
