/*
 * Lets the user pick a supplier and then receives the marked sales waybills as one document. The
 * register's command checks the number of marks, hands the keys to the single kept window through
 * Sagatavot and shows it modally. The button runs the writing as a job with progress and keeps the
 * new waybill's key in Izveidota. Sagatavot has to run before each showing, because the window
 * still holds the keys and result of its last use.
 */
#include "documents/izrakstisana/riki/SanemtVisuIzrForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstIezimetas.h"
#include "documents/izrakstisana/riki/SanemtVisuIzrDati.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QComboBox>
#include <QStatusBar>

TSanemtVisuIzr* SanemtVisuIzr = nullptr;

TSanemtVisuIzr* GetSanemtVisuIzr(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(SanemtVisuIzr, owner, dati);
}

TSanemtVisuIzr::TSanemtVisuIzr(QWidget* owner, TMainFormDati& dati)
    : TVisuDokumentaForma(owner, QStringLiteral("SanemtVisuIzr"),
                          QStringLiteral("Saņemt visas iezīmētās pavadzīmes")),
      Sesija(dati) {
    cmbKlienti = Saraksts(QStringLiteral("Piegādātājs :"), "cmbKlienti");
    cmbKlienti->setMaxVisibleItems(20);
    cmbKlienti->setMinimumWidth(300);
    Pogas(QStringLiteral("&Saņemt"), "btSanemt", "btClose", btSanemt, btClose);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    Apaksa(StatusBar1);
    Pabeigt();
}

void TSanemtVisuIzr::Sagatavot(const std::vector<qint64>& pavadzimes) {
    Pavadzimes = pavadzimes;
    // Cleared so that a window closed without receiving does not report the waybill of an earlier
    // use.
    Izveidota = 0;
    StatusBar1->clearMessage();
    AizpilditSarakstu(cmbKlienti, *Sesija.ZOVADE_DB,
                      QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIEGADAT = 'T' ORDER BY GNOS"),
                      true);
}

bool TSanemtVisuIzr::btSanemtClick() {
    // With nothing selected currentData is an invalid value, which toInt reads as 0, so an
    // untouched list and a blank entry are refused alike.
    const int piegadatajs = cmbKlienti->currentData().toInt();
    if (piegadatajs == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("SanemtVisuIzr"), QStringLiteral("btSanemtClick1"),
                                     QStringLiteral("Jāizvēlas klients !!!")));
        return false;
    }
    // Two separate outcomes: Rakstit gives false when the writing failed, while pabeigts holds
    // what runJob returned. Success needs both, and Izveidota is assigned only if the receiving
    // call returns normally.
    bool pabeigts = false;
    if (!Rakstit([&] {
            pabeigts = ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
                Izveidota =
                    SanemtIezimetasPavadzimes(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati(),
                                              Pavadzimes, piegadatajs, core::today(), p);
            });
        }))
        return false;
    return pabeigts;
}

TSanemtVisuIzr* IzrSanemtIezimetas(const std::vector<qint64>& iezimetas, QWidget* owner,
                                   TMainFormDati& dati) {
    // The limit comes first and the message ends with the actual number of marks, so the user sees
    // how many to take off.
    if (iezimetas.size() > size_t(IezimetoMaksimums)) {
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"),
                                     QStringLiteral("Saemtiezmtspavadzmes1Click1"),
                                     QStringLiteral("Iezīmētas vairāk par 1500 pavadzīmēm !!!\n Lūdzu "
                                                    "samazinat iezīmēto pavadzīmju skaitu !!!")) +
                       QLatin1Char(' ') + QString::number(iezimetas.size()));
        return nullptr;
    }
    if (iezimetas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"),
                                     QStringLiteral("Saemtiezmtspavadzmes1Click2"),
                                     QStringLiteral("Lūdzu iezīmējat pavadzīmes, lai veiktu saņemšanu !!!")));
        return nullptr;
    }
    // Sagatavot takes its own copy of the keys, so marks changed later do not alter what is
    // received.
    TSanemtVisuIzr* w = GetSanemtVisuIzr(owner, dati);
    w->Sagatavot(iezimetas);
    w->showModal(owner);
    return w;
}

void PieslegtSanemtVisuIzr(TIzrakstisana& f) {
    QAction* x = f.Darbiba(IzvelnesVards(QStringLiteral("Saņemt iezīmētās pavadzīmes")));
    // A register without this menu entry is left as it is.
    if (!x) return;
    x->setProperty("gatavs", true);
    x->setEnabled(f.Tiesibas.VarSanemt);
    // Marks are read at the moment of the click, not when the command is attached. Passing &f as
    // context ends the connection together with the register, which the lambda holds by reference.
    QObject::connect(x, &QAction::triggered, &f,
                     [&f] { IzrSanemtIezimetas(f.grdO_PAVOUT->markedKeys(), &f, f.Sesija); });
}
