/*
 * Adds two whole-waybill actions to the issue window: returning the current waybill and
 * transferring it. PieslegtVisasPavadzimesParveidosanu hooks both to menu items; the return runs
 * straight after a confirmation, while the transfer opens a modal dialog that asks for a
 * department and a price. A single dialog instance is reused, so Sagatavot has to run before each
 * showing to set the waybill and refill the departments. Both operations are dated today, and a
 * core::Error raised by them ends as a message to the user.
 */
#include "documents/izrakstisana/ParvietotVisuIzrForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "dialogs/ParvietosanasLauki.h"
#include "documents/izrakstisana/IzrakstParveidosana.h"
#include "documents/izrakstisana/IzrakstisanaDati.h"
#include "documents/izrakstisana/IzrakstisanaForm.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TParvietotVisuIzr* ParvietotVisuIzr = nullptr;

TParvietotVisuIzr* GetParvietotVisuIzr(QWidget* owner) {
    return ui::getOrCreate(ParvietotVisuIzr, owner);
}

TParvietotVisuIzr::TParvietotVisuIzr(QWidget* owner) : ui::Form(owner, QStringLiteral("ParvietotVisuIzr")) {
    setWindowTitle(QStringLiteral("Pārvietot visu pavadzīmi"));
    auto* l = new QVBoxLayout(this);
    auto* k = new QHBoxLayout;
    k->addWidget(new QLabel(QStringLiteral("Nodaļa, no kuras pārvietot"), this));
    cmbNodalas = new QComboBox(this);
    cmbNodalas->setObjectName(QStringLiteral("cmbNodalas"));
    cmbNodalas->setMinimumWidth(260);
    k->addWidget(cmbNodalas, 1);
    l->addLayout(k);
    QStringList cenas;
    VisiCenuNosVeidi(GalvenaisSavienojums(), cenas);
    // At most 16 price names are kept, and the waybill's own prices follow them as the last
    // choice. With 16 names that choice has index 16 and is passed on as 17.
    cenas = cenas.mid(0, 16);
    cenas << QStringLiteral("Pavadzīmes cenās");
    CenasNr =
        new ui::RadioGroup(this, QStringLiteral("CenasNr"), QStringLiteral("Pārdošanas cenas Nr."), cenas, 2);
    l->addWidget(CenasNr);
    auto* p = new QHBoxLayout;
    btParvietot = new QPushButton(QStringLiteral("&Pārvietot"), this);
    btParvietot->setObjectName(QStringLiteral("btParvietot"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    p->addStretch();
    p->addWidget(btParvietot);
    p->addWidget(btClose);
    l->addLayout(p);
    // The dialog closes only on success; after an error it stays open with the choices intact.
    connect(btParvietot, &QPushButton::clicked, this, [this] {
        if (btParvietotClick()) accept();
    });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TParvietotVisuIzr::Sagatavot(qint64 pavadzime) {
    Pavadzime = pavadzime;
    // Cleared because the reused form would otherwise still hold the result of its previous
    // showing.
    Izveidota = 0;
    // the receiving departments as every transfer dialog lists them (no 3D storage places)
    ParvNodaluSaraksts(cmbNodalas);
    cmbNodalas->setCurrentIndex(0);
}

bool TParvietotVisuIzr::btParvietotClick() {
    try {
        // Leaving the try block destroys this object, so the busy state has ended before the
        // handler shows its message.
        ui::Busy busy;
        // The department key comes from the item's data, not its text. The price number counts
        // from 1 while the radio index counts from 0, so the first button gives 1.
        Izveidota =
            ParvietotVisuPavadzimi(*MainFormDati->ZOVADE_DB, Pavadzime, cmbNodalas->currentData().toInt(),
                                   CenasNr->itemIndex() + 1, core::today());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    return true;
}

void PieslegtVisasPavadzimesParveidosanu(TIzrakstisana& f) {
    const auto pieslegt = [&f](const char* teksts, std::function<void()> darbiba) {
        QAction* x = f.Darbiba(IzvelnesVards(QString::fromUtf8(teksts)));
        // A menu without this item is tolerated: the action is simply not connected.
        if (!x) return;
        x->setProperty("gatavs", true);
        x->setEnabled(true);
        // The window is the connection's context object, so Qt drops the connection when the
        // window is destroyed and the captured reference is not used afterwards.
        QObject::connect(x, &QAction::triggered, &f, std::move(darbiba));
    };
    pieslegt("Atgriezt visu pavadzīmi", [&f] {
        const qint64 p = f.Dati->TekosaPavadzime();
        if (p <= 0) return;
        // Any answer other than Yes leaves the waybill untouched.
        if (ui::msg().ask(TranslateLine(QStringLiteral("TIzrakstisana"), QStringLiteral("MakeAtgrPZ_Q1"),
                                        QStringLiteral("Vai tiešām vēlaties atgriezt visu pavadzīmi ?")),
                          {}, ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
            return;
        try {
            // Scoped to the try block, so the success message below also appears after the busy
            // state has ended.
            ui::Busy busy;
            AtgrieztVisuPavadzimi(*MainFormDati->ZOVADE_DB, p, core::today());
        } catch (const core::Error& e) {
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
        TParvietotVisuIzr* w = GetParvietotVisuIzr(&f);
        w->Sagatavot(p);
        w->showModal(&f);
    });
}
