/*
 * Asks which second document to make and hands the answer back as a number, with two keys for a
 * transfer. Jautat resets the answer, refills both lists from the database and waits in the modal
 * loop, while the button handlers set Rezultats before they end the dialog. The one window is kept
 * in a global pointer, which is how the department of the last transfer can be offered again.
 */
#include "documents/izrakstisana/riki/PavadzVeidsJautajumsForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/riki/FimkorIzrakstisanaDati.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TPavadzVeidsJautajums* PavadzVeidsJautajums = nullptr;

TPavadzVeidsJautajums* GetPavadzVeidsJautajums(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PavadzVeidsJautajums, owner, dati);
}

TPavadzVeidsJautajums::TPavadzVeidsJautajums(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PavadzVeidsJautajums")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Kādu pavadzīmi veidot ?"));
    auto* g = new QGridLayout(this);
    cmbNodalaNo = new QComboBox(this);
    cmbNodalaNo->setObjectName(QStringLiteral("cmbNodalaNo"));
    cmbPrece = new QComboBox(this);
    cmbPrece->setObjectName(QStringLiteral("cmbPrece"));
    cmbPrece->setMaxVisibleItems(20);
    btClose = new QPushButton(QStringLiteral("Aizvērt, neveidojot"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btSanemsana = new QPushButton(QStringLiteral("Saņemšanas pavadzīme"), this);
    btSanemsana->setObjectName(QStringLiteral("btSanemsana"));
    btParvietosana = new QPushButton(QStringLiteral("Pārvietošanas pavadzīme"), this);
    btParvietosana->setObjectName(QStringLiteral("btParvietosana"));
    g->addWidget(btSanemsana, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nodaļa NO"), this), 1, 0);
    g->addWidget(cmbNodalaNo, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Prece otrā P/Z"), this), 2, 0);
    g->addWidget(cmbPrece, 2, 1);
    g->addWidget(btParvietosana, 3, 0, 1, 2);
    g->addWidget(btClose, 4, 0, 1, 2);
    connect(btClose, &QPushButton::clicked, this, [this] {
        Rezultats = 0;
        reject();
    });
    connect(btSanemsana, &QPushButton::clicked, this, [this] {
        Rezultats = 1;
        accept();
    });
    // This answer alone needs input, so its click goes to a method that can refuse and leave the
    // window open.
    connect(btParvietosana, &QPushButton::clicked, this, [this] { btParvietosanaClick(); });
    TranslateForm(this);
}

int TPavadzVeidsJautajums::Jautat() {
    // The kept window still holds the previous answer, and closing by the close box runs none of
    // the button handlers, so the reset has to come before showing.
    Rezultats = 0;
    db::Connection& c = *Sesija.ZOVADE_DB;
    // Items carry their key as data. A key that is not in the list makes findData give -1, which
    // leaves the box with nothing selected instead of on a wrong row.
    const auto aizpildit = [](QComboBox* b, const std::vector<std::pair<int, QString>>& r, int izveleta) {
        b->clear();
        for (const auto& [isn, nosaukums] : r)
            b->addItem(nosaukums, isn);
        b->setCurrentIndex(b->findData(izveleta));
    };
    aizpildit(cmbNodalaNo, FimkorNodalas(c), NodalaNo);
    aizpildit(cmbPrece, FimkorPreces(c), 1);
    // the close box leaves the result 0
    showModal(parentWidget());
    return Rezultats;
}

void TPavadzVeidsJautajums::btParvietosanaClick() {
    // No selection is turned into key 0, so an empty list and an unset department are caught by
    // the same check.
    const int nodala = cmbNodalaNo->currentIndex() < 0 ? 0 : cmbNodalaNo->currentData().toInt();
    const int prece = cmbPrece->currentIndex() < 0 ? 0 : cmbPrece->currentData().toInt();
    if (nodala == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("PavadzVeidsJautajums"),
                                     QStringLiteral("btParvietotClick1"),
                                     QStringLiteral("Nav aizpildīta nodaļa NO !!!")));
        cmbNodalaNo->setFocus();
        return;
    }
    if (prece == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("SertifIMEI2"),
                                     QStringLiteral("Nav izvēlēta prece !!!")));
        cmbPrece->setFocus();
        return;
    }
    // Fields change only after both checks pass: a refused click keeps the remembered department
    // and leaves Rezultats at 0.
    NodalaNo = nodala;
    Prece = prece;
    Rezultats = 2;
    accept();
}
