/*
 * Connects the repricing register and the promotion repricing window to the program's registry of
 * windows. Both windows are registered twice through the same getter functions, once as a menu row
 * and once for translation, and two start-up jobs reuse the promotion window. The registry is
 * captured by reference, so it has to outlive the stored callbacks.
 */
#include "documents/parcenosana/ParcenosanaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/parcenosana/AkcijuAutoParcenosanaForm.h"
#include "documents/parcenosana/ParcenosanaForm.h"

void RegistretParcenosanasLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Prcenoana1", "TParcenosana",
              [&r](QWidget* o) -> QWidget* { return GetParcenosana(o, r.Dati()); });
    r.izvelne("Akcijuautoprcenoana1", "TAkcijuAutoParcenosana",
              [&r](QWidget* o) -> QWidget* { return GetAkcijuAutoParcenosana(o, r.Dati()); });

    // collected by the localisation editor
    r.tulkojams("Parcenosana", [&r](QWidget* o) -> QWidget* { return GetParcenosana(o, r.Dati()); });
    r.tulkojams("AkcijuAutoParcenosana",
                [&r](QWidget* o) -> QWidget* { return GetAkcijuAutoParcenosana(o, r.Dati()); });

    // the promotion runs at start-up show their window, run its check on the day of the timers' clock
    // and close it
    const auto akcijuDarbs = [&r](QPushButton* TAkcijuAutoParcenosana::*poga,
                                  void (TAkcijuAutoParcenosana::*parbaude)()) {
        // The button and the check are copied into the job because it is called after akcijuDarbs
        // has returned. As member pointers they are resolved on the window fetched at that moment.
        return [&r, poga, parbaude](const DarbaVide& v) {
            TAkcijuAutoParcenosana* w = GetAkcijuAutoParcenosana(v.owner, r.Dati());
            // The clock is set before the check is started, and copied out of v because the window
            // keeps this callback.
            w->Pulkstenis = [tagad = v.tagad] { return tagad().date(); };
            w->PalaistPieIeiesanas(w->*poga, parbaude);
        };
    };
    r.darbs("RunParbAkcPardCenas", akcijuDarbs(&TAkcijuAutoParcenosana::btParbAkcPardCenas,
                                               &TAkcijuAutoParcenosana::btParbAkcPardCenasClick));
    r.darbs("RunParbSpecCenas", akcijuDarbs(&TAkcijuAutoParcenosana::btParbSpecCenas,
                                            &TAkcijuAutoParcenosana::btParbSpecCenasClick));
}

ZOVADE_LOGI(documents_parcenosana, &RegistretParcenosanasLogus);
