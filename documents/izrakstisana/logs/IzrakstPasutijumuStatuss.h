#pragma once

class TIzrakstisana;

// The goods order status window beside the sales register ("Pasūtījumu informācijas logs").
// While that option is on and a line is being entered: shows the window for the line's goods,
// the waybill's department and date, and gives the register back the focus.
void RaditPasutijumuStatusu(TIzrakstisana& f);
// Hides the window when the register has shown it.
void AizvertPasutijumuStatusu(TIzrakstisana& f);
// Ties the option's toggle and the register's closing to the two above.
void PieslegtPasutijumuStatusu(TIzrakstisana& f);
