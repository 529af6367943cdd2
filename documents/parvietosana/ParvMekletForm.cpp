/*
 * Lets the clerk choose what to search a transfer by, enter the value, and move the register's
 * list to the match. The radio group decides which input is enabled and, on search, which value is
 * handed to ParvMekletSaraksta. Department keys are kept in NodalaNO and NodalaUZ, while their
 * read-only fields only show the names. The list belongs to the caller, and the search moves its
 * current row directly.
 */
#include "documents/parvietosana/ParvMekletForm.h"
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

To_parpavMeklet::To_parpavMeklet(QWidget* owner, TMainFormDati& dati, db::DataSet* saraksts)
    : ui::Form(owner, QStringLiteral("To_parpavMeklet")), Sesija(dati), m_saraksts(saraksts) {
    setWindowTitle(QStringLiteral("Pārvietošanas pavadzīmes meklēšana"));
    auto* g = new QGridLayout(this);
    // The order of these options must follow the values of ParvMeklesana and the input array in
    // rdMekletClick, since both are reached by the item index.
    rdMeklet = new ui::RadioGroup(this, QStringLiteral("rdMeklet"), QStringLiteral("Meklēt pēc :"),
                                  {QStringLiteral("Pavadzīmes datuma"), QStringLiteral("Numura"),
                                   QStringLiteral("Nodaļas NO"), QStringLiteral("Nodaļas UZ")});
    rdMeklet->setItemIndex(0);
    g->addWidget(rdMeklet, 0, 0, 4, 1);
    const auto lauks = [&](const char* vards, int rinda, int kol) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(vards));
        g->addWidget(e, rinda, kol);
        return e;
    };
    MeklDatSanem = lauks("MeklDatSanem", 0, 1);
    MeklDatSanem->setInputMask(QStringLiteral("99.99.9999;_"));
    MeklNrPavadz = lauks("MeklNrPavadz", 1, 1);
    // Both department rows are built in one pass. The click handler captures the flag by value, so
    // each button remembers its own side after the loop ends.
    for (const bool no : {true, false}) {
        const int r = no ? 2 : 3;
        auto* b = new QPushButton(no ? QStringLiteral("Nodaļa &NO") : QStringLiteral("Nodaļa &UZ"), this);
        b->setObjectName(no ? QStringLiteral("btNodalaNO") : QStringLiteral("btNodalaUZ"));
        g->addWidget(b, r, 1);
        QLineEdit* sh = lauks(no ? "shNodalaNO" : "shNodalaUZ", r, 2);
        sh->setReadOnly(true);
        (no ? btNodalaNO : btNodalaUZ) = b;
        (no ? shNodalaNO : shNodalaUZ) = sh;
        connect(b, &QPushButton::clicked, this, [this, no] { izveletiesNodalu(no); });
    }
    btMeklet = new QPushButton(QStringLiteral("&Meklēt"), this);
    btMeklet->setObjectName(QStringLiteral("btMeklet"));
    auto* btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btMeklet, 4, 1);
    g->addWidget(btClose, 4, 2);
    rdMeklet->clicked = [this](int) { rdMekletClick(); };
    connect(btMeklet, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    for (QLineEdit* e : {MeklDatSanem, MeklNrPavadz})
        connect(e, &QLineEdit::returnPressed, this, [this] { btMeklet->setFocus(); });
    // The first option was selected before the handler was attached, so the handler is called once
    // by hand. All four inputs must exist by then.
    rdMekletClick();
    TranslateForm(this);
    UzstaditFontu(this);
}

void To_parpavMeklet::rdMekletClick() {
    const int v = rdMeklet->itemIndex();
    QWidget* ievade[] = {MeklDatSanem, MeklNrPavadz, btNodalaNO, btNodalaUZ};
    // Only the input of the chosen option stays enabled; with nothing chosen (-1) all four are
    // disabled and the focus does not move.
    for (int i = 0; i < 4; ++i)
        ievade[i]->setEnabled(i == v);
    if (v >= 0 && v < 4) ievade[v]->setFocus();
}

void To_parpavMeklet::izveletiesNodalu(bool no) {
    TNodalasSar* s = CreateNodalasSar(this, Sesija);
    s->ParvietosanasRezims = false;
    // The reference makes the picker start from the department chosen last time and stores the new
    // key on the right side. Cancelling leaves both key and shown name as they were.
    int& nodala = no ? NodalaNO : NodalaUZ;
    const int k = PickKey(Window("NodalasSar"), this, nodala);
    if (k <= 0) return;
    nodala = k;
    (no ? shNodalaNO : shNodalaUZ)
        ->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
}

void To_parpavMeklet::btMekletClick() {
    if (!m_saraksts) return;
    // With no option selected the search goes by date. The text and the department are both passed
    // on, but ParvMekletSaraksta reads only the one its kind needs.
    const auto veids = static_cast<ParvMeklesana>(qMax(0, rdMeklet->itemIndex()));
    const QString teksts = veids == ParvMeklesana::Datums ? MeklDatSanem->text() : MeklNrPavadz->text();
    bool atrasts = false;
    try {
        atrasts = ParvMekletSaraksta(*m_saraksts, veids, teksts,
                                     veids == ParvMeklesana::NodalaNo ? NodalaNO : NodalaUZ);
    } catch (const core::Error& e) {
        // a date that is no date leaves the window open and the list where it was
        ui::msg().show(QString::fromUtf8(e.what()), {}, ui::Icon::Error);
        return;
    }
    // A search without a match shows a message and still closes the window; only an error thrown
    // by the search keeps it open.
    if (!atrasts)
        ui::msg().show(TranslateLine(QStringLiteral("ParcenosanaMeklet"), QStringLiteral("btMekletClick1"),
                                     QStringLiteral("Nav atrasts !!!")));
    accept();
}
