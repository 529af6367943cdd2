/*
 * Puts two operations on a whole sales waybill into the register's menu: a return, written
 * straight after a question, and a transfer, which first needs a department and a price from a
 * window. That window is shared, so Sagatavot has to set the waybill before each showing. Both
 * operations hand the writing to functions that get the waybill and today's date.
 */
#include "documents/izrakstisana/riki/ParvietotVisuIzrForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/numbering/Saraksti.h"
#include "dialogs/ParvietosanasLauki.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstParveidosana.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QComboBox>

// The one shared window, null until GetParvietotVisuIzr is first called.
TParvietotVisuIzr* ParvietotVisuIzr = nullptr;

TParvietotVisuIzr* GetParvietotVisuIzr(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(ParvietotVisuIzr, owner, dati);
}

TParvietotVisuIzr::TParvietotVisuIzr(QWidget* owner, TMainFormDati& dati)
    : TVisuDokumentaForma(owner, QStringLiteral("ParvietotVisuIzr"),
                          QStringLiteral("Pārvietot visu pavadzīmi")),
      Sesija(dati) {
    cmbNodalas = Saraksts(QStringLiteral("Nodaļa, no kuras pārvietot"), "cmbNodalas");
    QStringList cenas;
    VisiCenuNosVeidi(GalvenaisSavienojums(Sesija), cenas);
    // The position in this list becomes the price number, item 0 being price 1. The cut at sixteen
    // names keeps the waybill's own prices from going beyond number 17.
    cenas = cenas.mid(0, 16);
    cenas << QStringLiteral("Pavadzīmes cenās");
    CenasNr =
        new ui::RadioGroup(this, QStringLiteral("CenasNr"), QStringLiteral("Pārdošanas cenas Nr."), cenas, 2);
    Rinda(CenasNr);
    Pogas(QStringLiteral("&Pārvietot"), "btParvietot", "btClose", btParvietot, btClose);
    Pabeigt();
}

void TParvietotVisuIzr::Sagatavot(qint64 pavadzime) {
    Pavadzime = pavadzime;
    // Cleared so that the result of an earlier showing is not taken for a transfer of this
    // waybill.
    Izveidota = 0;
    // the receiving departments as every transfer dialog lists them (no 3D storage places)
    ParvNodaluSaraksts(*Sesija.ZOVADE_DB, cmbNodalas);
    // The list has just been refilled; the selection goes to its first entry instead of staying
    // where an earlier showing left it.
    cmbNodalas->setCurrentIndex(0);
}

bool TParvietotVisuIzr::btParvietotClick() {
    return Rakstit([&] {
        // Lives inside the lambda, so the busy state has ended by the time Rakstit deals with a
        // refusal.
        ui::Busy busy;
        Izveidota = ParvietotVisuPavadzimi(*Sesija.ZOVADE_DB, Sesija, Sesija, Pavadzime,
                                           cmbNodalas->currentData().toInt(), CenasNr->itemIndex() + 1,
                                           core::today());
    });
}

void PieslegtVisasPavadzimesParveidosanu(TIzrakstisana& f) {
    // Does nothing when the register has no such menu entry. The handlers hold `f` by reference;
    // using `f` as the connection's context drops them together with it, so they cannot run on a
    // destroyed register.
    const auto pieslegt = [&f](const char* teksts, std::function<void()> darbiba) {
        QAction* x = f.Darbiba(IzvelnesVards(QString::fromUtf8(teksts)));
        if (!x) return;
        x->setProperty("gatavs", true);
        x->setEnabled(true);
        QObject::connect(x, &QAction::triggered, &f, std::move(darbiba));
    };
    pieslegt("Atgriezt visu pavadzīmi", [&f] {
        // Read at the click, not when the menu is set up, so it is the waybill current at that
        // moment. Zero or less means there is none.
        const qint64 p = f.Dati->TekosaPavadzime();
        if (p <= 0) return;
        // Any answer but Yes ends here with nothing written.
        if (ui::msg().ask(TranslateLine(QStringLiteral("TIzrakstisana"), QStringLiteral("MakeAtgrPZ_Q1"),
                                        QStringLiteral("Vai tiešām vēlaties atgriezt visu pavadzīmi ?")),
                          {}, ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
            return;
        try {
            ui::Busy busy;
            AtgrieztVisuPavadzimi(*f.Sesija.ZOVADE_DB, f.Sesija, f.Sesija, p, core::today());
        } catch (const core::Error& e) {
            // A refusal shows its own text and leaves before the message of success below.
            ui::msg().show(e.message());
            return;
        }
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"),
                                     QStringLiteral("VeidotatgrieanasPZ1Click1"),
                                     QStringLiteral("Atgriešanas pavadzīme izveidota !!!")));
    });
    pieslegt("Pārvietot visu pavadzīmi", [&f] {
        const qint64 p = f.Dati->TekosaPavadzime();
        if (p <= 0) return;
        TParvietotVisuIzr* w = GetParvietotVisuIzr(&f, f.Sesija);
        // Must come before showModal, as the window may still hold the waybill and result of its
        // last use. Refusals of the transfer are shown by the window itself.
        w->Sagatavot(p);
        w->showModal(&f);
    });
}
