/*
 * Builds a checklist of list columns and keeps the ticked ones in the registry as a single string
 * of names, each between bars. The saved string is loaded before any row is made, because a row
 * takes its tick from it on creation. The stock rows come first, then the card pages are walked,
 * with names already met skipped on later pages. The list widget and LaukuNosaukumi grow by one
 * entry per row together, and reading the choice joins them by index. Closing the window saves the
 * choice.
 */
#include "Klasifikatori/preces/N_klprecSarakstsViewSetupForm.h"
#include "Klasifikatori/preces/PrecesKartesSkats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/registry/RegKey.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

const QString SarakstaAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\ZovadeKlasifSaraksts");
const QString LaukuAtdalitajs = QStringLiteral("-------------------------");

namespace {

// The caption of an edit box: its sibling label named after it with "_", else the label a form
// layout keeps beside it, else its own name.
QString lauksVirsraksts(QLineEdit* e, QSet<QString>& redzetie) {
    QWidget* p = e->parentWidget();
    // Only this branch records the label in redzetie; a label found through a form layout is not
    // recorded. The "&" accelerator marks are stripped, so "&Cena" gives "Cena".
    if (auto* l = p->findChild<QLabel*>(e->objectName() + QLatin1Char('_'), Qt::FindDirectChildrenOnly)) {
        redzetie.insert(l->objectName());
        return l->text().remove(QLatin1Char('&'));
    }
    for (QFormLayout* f : p->findChildren<QFormLayout*>())
        if (auto* l = qobject_cast<QLabel*>(f->labelForField(e))) return l->text().remove(QLatin1Char('&'));
    return e->objectName();
}

} // namespace

Tn_klprecSarakstsViewSetup::Tn_klprecSarakstsViewSetup(QWidget* owner, QWidget* karte,
                                                       const QSet<const QLineEdit*>& lauki)
    : ui::Form(owner, QStringLiteral("n_klprecSarakstsViewSetup")), m_lauki(lauki) {
    setWindowTitle(QStringLiteral("Saraksta datu lauki"));
    {
        reg::RegKey r;
        // If the key or the value is absent, m_saglabatais stays empty and no stock row starts
        // ticked.
        if (r.openKey(SarakstaAtslega, false) && r.valueExists(QStringLiteral("LaukuLineSeperator")))
            m_saglabatais = r.readString(QStringLiteral("LaukuLineSeperator"));
    }
    auto* l = new QVBoxLayout(this);
    chkLaukuSaraksts = new QListWidget(this);
    chkLaukuSaraksts->setObjectName(QStringLiteral("chkLaukuSaraksts"));
    l->addWidget(chkLaukuSaraksts, 1);
    auto* pogas = new QHBoxLayout;
    l->addLayout(pogas);
    pogas->addStretch();
    auto* aizvert = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    aizvert->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(aizvert);
    connect(aizvert, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);

    PievienotLauku(QStringLiteral("Atlikums kopējais"), QStringLiteral("ATLIKUMS_KOP"));
    for (int i = 1; i <= 5; ++i)
        PievienotLauku(QStringLiteral("Atlikums-%1").arg(i), QStringLiteral("ATLIKUMS_%1").arg(i));
    PievienotLauku(LaukuAtdalitajs, {});
    // Without a goods window only the stock rows are offered. The page order matters: a field name
    // found on two pages is listed under the earlier one.
    if (karte)
        for (const char* lapa : {"tabDati", "tabCenas", "tabPapildusGrupas", "tabPapildusZinas",
                                 "tabLietotajuLauki", "tabPOSDati", "tabUserView", "tabWeb"})
            if (auto* w = karte->findChild<QWidget*>(QLatin1String(lapa))) PievienotLapasLaukus(w, {});
    resize(360, 520);
}

// The name is searched with a bar on both sides, so ATLIKUMS_1 would not match inside a longer
// name. Neighbouring saved names give a double bar, as in "|ATLIKUMS_1||ATLIKUMS_2|", so an empty
// name would match there; the isEmpty test keeps separator rows unticked. The append to
// LaukuNosaukumi must stay paired with the new item, or the indexes drift apart.
void Tn_klprecSarakstsViewSetup::PievienotLauku(const QString& virsraksts, const QString& lauks) {
    auto* i = new QListWidgetItem(virsraksts, chkLaukuSaraksts);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    const bool atzimets =
        !lauks.isEmpty() && m_saglabatais.contains(QLatin1Char('|') + lauks + QLatin1Char('|'));
    i->setCheckState(atzimets ? Qt::Checked : Qt::Unchecked);
    LaukuNosaukumi << lauks;
}

void Tn_klprecSarakstsViewSetup::PievienotLapasLaukus(QWidget* konteiners, const QString& prefikss) {
    // each page starts after a separator; a group box goes on without one
    if (chkLaukuSaraksts->count() > 0 && prefikss.isEmpty()) PievienotLauku(LaukuAtdalitajs, {});
    // Only direct children are visited; controls inside a group box are reached by the recursion,
    // which shares m_redzetie with the pages.
    for (QObject* o : konteiners->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        const QString vards = w->objectName();
        if (!vards.isEmpty() && (m_redzetie.contains(vards) || m_redzetie.contains(vards + QLatin1Char('_'))))
            continue;
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            PievienotLapasLaukus(g, g->objectName());
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && m_lauki.contains(e)) {
            const QString virsraksts = lauksVirsraksts(e, m_redzetie);
            m_redzetie.insert(vards);
            PievienotLauku(virsraksts, vards);
            // These two fields are ticked whatever the saved string says. The row just added is
            // the last one, hence count - 1.
            if (vards == QLatin1String("ARTIKULS") || vards == QLatin1String("GNOS"))
                chkLaukuSaraksts->item(chkLaukuSaraksts->count() - 1)->setCheckState(Qt::Checked);
        }
    }
}

// Rows come out in list order, separators included; those carry an empty column name.
std::vector<SarakstaLauks> Tn_klprecSarakstsViewSetup::Izvele() const {
    std::vector<SarakstaLauks> r;
    for (int i = 0; i < chkLaukuSaraksts->count(); ++i)
        r.push_back({chkLaukuSaraksts->item(i)->text(), LaukuNosaukumi.value(i),
                     chkLaukuSaraksts->item(i)->checkState() == Qt::Checked});
    return r;
}

// With ARTIKULS and GNOS ticked the text is "|ARTIKULS||GNOS|", the form PievienotLauku searches.
// The copy in memory is updated even when the registry key can't be opened.
void Tn_klprecSarakstsViewSetup::SaglabatLaukus() {
    QString t;
    for (const SarakstaLauks& l : Izvele())
        if (l.atzimets) t += QLatin1Char('|') + l.lauks + QLatin1Char('|');
    m_saglabatais = t;
    reg::RegKey r;
    if (r.openKey(SarakstaAtslega, true)) r.writeString(QStringLiteral("LaukuLineSeperator"), t);
}

bool Tn_klprecSarakstsViewSetup::closing() {
    SaglabatLaukus();
    return true;
}
