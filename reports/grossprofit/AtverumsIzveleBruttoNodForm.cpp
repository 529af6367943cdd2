/*
 * Offers the grid's fixed columns and four entries per department as a checkable list, and turns
 * the ticks back into the breakdown text on closing. Aizpildit parses IzveletieLauki to set the
 * ticks; VeidotLaukus reads the item data, not the shown label, to write it anew. Rezgis and
 * IzveletieLauki must be set before the window is activated, as that is when the list is filled.
 */
#include "reports/grossprofit/AtverumsIzveleBruttoNodForm.h"

#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/ui/Grid.h"
#include "reports/grossprofit/BrutoPaNodalamDati.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TAtverumsIzveleBruttoNod::TAtverumsIzveleBruttoNod(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AtverumsIzveleBruttoNod")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Atvēruma definēšana"));
    auto* v = new QVBoxLayout(this);
    lstSaraksts = new QListWidget(this);
    lstSaraksts->setObjectName(QStringLiteral("lstSaraksts"));
    v->addWidget(lstSaraksts, 1);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAutoDefault(false);
    v->addWidget(btClose, 0, Qt::AlignRight);
    connect(btClose, &QPushButton::clicked, this, [this] { accept(); });
    resize(318, 602);
    TranslateForm(this);
    UzstaditFontu(this);
}

void TAtverumsIzveleBruttoNod::Aizpildit() {
    lstSaraksts->clear();
    const AtverumaDefinicija d = ParsetAtverumu(IzveletieLauki);
    const auto pievienot = [this](const QString& teksts, const QString& ieraksts, bool atzimets) {
        auto* i = new QListWidgetItem(teksts, lstSaraksts);
        i->setData(Qt::UserRole, ieraksts);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(atzimets ? Qt::Checked : Qt::Unchecked);
    };
    // Without a grid the list holds department entries alone. Department columns already in the
    // grid are passed over, as the loop further down offers them from the department list.
    if (Rezgis)
        for (const ui::ColumnSpec& k : Rezgis->columns())
            if (!k.field.startsWith(QLatin1String("ISNODALA_"))) {
                const QString v = k.title.isEmpty() ? k.field : k.title;
                // An empty definition stands for every fixed column, so all are ticked.
                pievienot(v, v, d.tuksa() || d.raditLauku(v));
            }
    QStringList izveletie;
    for (const AtverumaIeraksts& e : d.nodalas)
        izveletie << e.nosaukums();
    // A chosen entry whose department is not in this list gets no item, so it drops out of
    // IzveletieLauki on closing.
    for (const AtverumaNodala& n : AtverumaNodalasSaraksts(*Sesija.ZOVADE_DB))
        for (const char* veids : AtverumaVeidi) {
            const AtverumaIeraksts e{n.isn, QString::fromLatin1(veids)};
            pievienot(AtverumaEtikete(e.veids) + n.nosaukums, e.nosaukums(),
                      izveletie.contains(e.nosaukums()));
        }
}

void TAtverumsIzveleBruttoNod::VeidotLaukus() {
    AtverumaDefinicija d;
    for (int i = 0; i < lstSaraksts->count(); ++i) {
        const QListWidgetItem* it = lstSaraksts->item(i);
        if (it->checkState() != Qt::Checked) continue;
        const QString ieraksts = it->data(Qt::UserRole).toString();
        // Parsing the single entry sorts it by the rules used when reading: ISNODALA_5_IEP goes to
        // the departments, a caption to the fixed columns.
        const AtverumaDefinicija viens = ParsetAtverumu(QLatin1Char('|') + ieraksts + QLatin1Char('|'));
        if (!viens.nodalas.empty())
            d.nodalas.push_back(viens.nodalas.front());
        else
            d.lauki << ieraksts;
    }
    IzveletieLauki = AtverumaTeksts(d);
}

void TAtverumsIzveleBruttoNod::done(int r) {
    // closing by the button or the close box counts as acceptance alike
    VeidotLaukus();
    ui::Form::done(r);
}
