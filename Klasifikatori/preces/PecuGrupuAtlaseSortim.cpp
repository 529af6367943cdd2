/*
 * Lets the user tick goods groups and passes the choice in and out as a comma-separated key list
 * in GrupuSaraksts. The caller sets that string before showing; showEvent() fills the list from
 * it, and done() rebuilds it from the ticks.
 */
#include "Klasifikatori/preces/PecuGrupuAtlaseSortim.h"
#include "common/data/MainFormDati.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

// Returns the ticked keys in list order; they come from the items' UserRole data, where
// PievienotAtzimejamu() puts them.
QList<qint64> AtzimetasAtslegas(const QListWidget* l) {
    QList<qint64> r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->data(Qt::UserRole).toLongLong();
    return r;
}

void PievienotAtzimejamu(QListWidget* l, const QString& teksts, qint64 atslega, bool atzimets) {
    // Giving the list to the constructor already adds the item, so no separate add call follows.
    auto* v = new QListWidgetItem(teksts, l);
    v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
    v->setCheckState(atzimets ? Qt::Checked : Qt::Unchecked);
    v->setData(Qt::UserRole, atslega);
}

TPecuGrupuAtlaseSortim::TPecuGrupuAtlaseSortim(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PecuGrupuAtlaseSortim")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Preču grupu atlase sortimentam"));
    auto* v = new QVBoxLayout(this);
    lstGrupas = new QListWidget(this);
    lstGrupas->setObjectName(QStringLiteral("lstGrupas"));
    v->addWidget(lstGrupas);
    auto* b = new QPushButton(QStringLiteral("Aizvērt"), this);
    b->setObjectName(QStringLiteral("btClose"));
    connect(b, &QPushButton::clicked, this, [this] { accept(); });
    v->addWidget(b);
    TranslateForm(this);
}

void TPecuGrupuAtlaseSortim::Aizpildit() {
    // The list is refilled at each showing, so without clearing it the groups would appear twice.
    lstGrupas->clear();
    // whole keys of the list, never a part of a longer one
    const std::vector<qint64> izveletas = db::parseKeyList(GrupuSaraksts);
    db::Query q(
        *Sesija.ZOVADE_DB,
        QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP WHERE SORTIMENTS='T' AND ISN<>1 ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next()) {
        const qint64 k = q.field(0).asInt64();
        PievienotAtzimejamu(lstGrupas, q.field(1).asString(), k,
                            std::find(izveletas.begin(), izveletas.end(), k) != izveletas.end());
    }
}

void TPecuGrupuAtlaseSortim::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    Aizpildit();
}

// The keys come back in the list's name order, so "7,3" returns as "3,7" if group 3 sorts first. A
// key the query did not list is dropped, and no ticks give an empty string.
void TPecuGrupuAtlaseSortim::done(int r) {
    // every close gives the ticks back, the close box too
    QStringList k;
    for (const qint64 x : AtzimetasAtslegas(lstGrupas))
        if (x > 0) k << QString::number(x);
    GrupuSaraksts = k.join(QLatin1Char(','));
    ui::Form::done(r);
}
