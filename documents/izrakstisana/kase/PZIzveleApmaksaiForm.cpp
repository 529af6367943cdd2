#include "documents/izrakstisana/kase/PZIzveleApmaksaiForm.h"
#include "common/data/MainFormDati.h"
#include "common/numbering/Apmaksa.h"
#include "documents/izrakstisana/kase/KasesPavadzimes.h"
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TPZIzveleApmaksai::TPZIzveleApmaksai(QWidget* owner) : ui::Form(owner, QStringLiteral("PZIzveleApmaksai")) {
    setWindowTitle(QStringLiteral("Izvēlaties apmaksājamās pavadzīmes"));
    auto* v = new QVBoxLayout(this);
    Saraksts = new QListWidget(this);
    Saraksts->setObjectName(QStringLiteral("Saraksts"));
    // the offer's lines are aligned in columns of blanks
    Saraksts->setFont(QFont(QStringLiteral("Courier New")));
    v->addWidget(Saraksts);
    auto* p = new QHBoxLayout;
    v->addLayout(p);
    btApmaksat = new QPushButton(QStringLiteral("Apmaksāt izvēlētos"), this);
    btApmaksat->setObjectName(QStringLiteral("btApmaksat"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    p->addStretch();
    p->addWidget(btApmaksat);
    p->addWidget(btClose);
    connect(btApmaksat, &QPushButton::clicked, this, [this] { apmaksat(); });
    connect(btClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(Saraksts, &QListWidget::itemChanged, this, [this] { pogas(); });
    resize(520, 300);
}

void TPZIzveleApmaksai::created() {
    if (MainFormDati) ui::setFontSize(this, MainFormDati->FontaIzmers);
}

void TPZIzveleApmaksai::Aizpildit(const QList<int>& pavadzimes) {
    const QSignalBlocker b(Saraksts);
    Saraksts->clear();
    if (MainFormDati && MainFormDati->ZOVADE_DB)
        for (const ApmaksasPiedavajums& x : ApmaksaiPiedavat(*MainFormDati->ZOVADE_DB, pavadzimes)) {
            auto* i = new QListWidgetItem(x.teksts, Saraksts);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(x.atzimets ? Qt::Checked : Qt::Unchecked);
        }
    pogas();
}

// paying acts only on ticked waybills
void TPZIzveleApmaksai::pogas() {
    bool ir = false;
    for (int i = 0; i < Saraksts->count() && !ir; ++i)
        ir = Saraksts->item(i)->checkState() == Qt::Checked;
    btApmaksat->setEnabled(ir);
}

void TPZIzveleApmaksai::apmaksat() {
    for (int i = 0; i < Saraksts->count(); ++i) {
        if (Saraksts->item(i)->checkState() != Qt::Checked) continue;
        const int p = PiedavajumaPavadzime(Saraksts->item(i)->text());
        // a payment that fails is reported by the payment itself; the others still go on
        if (p != 0) ApmaksaPavadzimi(p);
    }
    done(QDialog::Accepted);
}

TPZIzveleApmaksai* GetPZIzveleApmaksai(QWidget* owner) {
    static TPZIzveleApmaksai* d = nullptr;
    return ui::getOrCreate(d, owner);
}
