/*
 * Lets the user tick clients' structural units and hands back the keys of the ticked ones. The
 * opener puts the query into the shared window and shows it modally; showing runs the query and
 * fills the list, and the close button collects the result into the member the opener then
 * returns. As the window is reused, its members carry over from one use to the next.
 */
#include "reports/goods/KlientuStrukturvAtlaseForm.h"

#include "common/data/LoguRegistrs.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/SavienojumaPieeja.h"
#include "platform/db/Query.h"
#include "sesija/Vaicajumi.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TKlientuStrukturvAtlase* KlientuStrukturvAtlase = nullptr;

TKlientuStrukturvAtlase* GetKlientuStrukturvAtlase(QWidget* owner, db::Connection& c) {
    return ArSavienojumu(KlientuStrukturvAtlase, owner, c);
}

std::vector<qint64> KlientuStrukturvAtlasit(QWidget* owner, const KlientuStrukturvAtlasesIevade& ievade) {
    TKlientuStrukturvAtlase* d =
        GetKlientuStrukturvAtlase(owner, GalvenaisSavienojums(ProgrammasLogi().Dati()));
    // Must be set before showModal, since the show event already runs this query.
    d->AtlasesSQL = ievade;
    d->showModal(owner);
    return d->StrukturvSaraksts;
}

TKlientuStrukturvAtlase::TKlientuStrukturvAtlase(QWidget* owner, db::Connection& c)
    : ui::Form(owner, QStringLiteral("KlientuStrukturvAtlase")), Savienojums(&c) {
    setWindowTitle(QStringLiteral("Klientu struktūrvienību atlase atskaitei"));
    chkAtlase = new QListWidget(this);
    chkAtlase->setObjectName(QStringLiteral("chkAtlase"));
    chkAtlase->setMinimumSize(420, 300);
    btReverss = new QPushButton(QStringLiteral("Reverss"), this);
    btReverss->setObjectName(QStringLiteral("btReverss"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(chkAtlase);
    auto* h = new QHBoxLayout;
    h->addWidget(btReverss);
    h->addStretch();
    h->addWidget(btClose);
    v->addLayout(h);
    connect(btReverss, &QPushButton::clicked, this, [this] { btReverssClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
    TranslateForm(this, false);
    UzstaditFontu(this);
}

// Each show event refills the list from the database, so ticks do not survive from one showing to
// the next.
void TKlientuStrukturvAtlase::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    FormShow();
}

void TKlientuStrukturvAtlase::FormShow() {
    chkAtlase->clear();
    // Off before the query runs, so the button also stays disabled when there is no query to run
    // or opening it fails.
    btReverss->setEnabled(false);
    if (AtlasesSQL.AtlasesSQL.isEmpty()) return;
    // The connection is read through the pointer at every fill, so the query goes to the one most
    // recently stored there.
    db::Query q(*Savienojums, AtlasesSQL.AtlasesSQL);
    q.setParams(AtlasesSQL.Parametri);
    q.open();
    for (; !q.eof(); q.next()) {
        // the unit's key rides in the item's data, out of sight and never parsed back from the text
        auto* it = new QListWidgetItem(
            q.field(u"GNOS").asString() + QLatin1Char(' ') + q.field(u"STRUTURV").asString(), chkAtlase);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // A list item shows its tick box only once a check state has been set.
        it->setCheckState(Qt::Checked);
        it->setData(Qt::UserRole, q.field(u"ADRESEFREE").asInt64());
    }
    // nothing to invert in an empty list
    btReverss->setEnabled(chkAtlase->count() > 0);
}

void TKlientuStrukturvAtlase::btReverssClick() {
    for (int i = 0; i < chkAtlase->count(); ++i) {
        QListWidgetItem* it = chkAtlase->item(i);
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TKlientuStrukturvAtlase::btCloseClick() {
    // Cleared first because the list may still hold the previous use's keys. With nothing ticked
    // the result is an empty list.
    StrukturvSaraksts.clear();
    for (int i = 0; i < chkAtlase->count(); ++i)
        if (chkAtlase->item(i)->checkState() == Qt::Checked)
            StrukturvSaraksts.push_back(chkAtlase->item(i)->data(Qt::UserRole).toLongLong());
    done(QDialog::Accepted);
}
