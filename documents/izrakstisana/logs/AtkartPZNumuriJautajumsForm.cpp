#include "documents/izrakstisana/logs/AtkartPZNumuriJautajumsForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAtkartPZNumuriJautajums::TAtkartPZNumuriJautajums(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AtkartPZNumuriJautajums")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Atkārtojas pavadzīmju numuri"));
    auto* v = new QVBoxLayout(this);
    // the question itself, so the three answers read as answers to something
    lbJautajums = new QLabel(this);
    lbJautajums->setObjectName(QStringLiteral("lbJautajums"));
    v->addWidget(lbJautajums);
    auto* l = new QHBoxLayout;
    v->addLayout(l);
    const auto poga = [&](const char* name, const QString& text, int izvele) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        l->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, izvele] {
            Izvele = izvele;
            done(izvele);
        });
        return b;
    };
    BtSaglabat = poga("BtSaglabat", QStringLiteral("Saglabāt"), 1);
    BtPedejais = poga("BtPedejais", QStringLiteral("Dot pēdējo pavadzīmes numuru"), 2);
    BtNeSaglabat = poga("BtNeSaglabat", QStringLiteral("NEsaglabāt"), 3);
    if (Sesija.ZOVADE_DB) TranslateForm(this);
    RaditNumuru({});
}

void TAtkartPZNumuriJautajums::RaditNumuru(const QString& numurs) {
    const QString forma = QStringLiteral("AtkartPZNumuriJautajums");
    lbJautajums->setText(
        numurs.isEmpty()
            ? TranslateLine(forma, QStringLiteral("lbJautajums1"),
                            QStringLiteral("Pavadzīme ar šādu numuru jau ir ievadīta. Ko darīt?"))
            : TranslateLine(forma, QStringLiteral("lbJautajums2"),
                            QStringLiteral("Pavadzīme ar numuru %1 jau ir ievadīta. Ko darīt?"))
                  .arg(numurs));
}

PZNumuraIzvele JautatAtkartotuPZNumuru(QWidget* owner, TMainFormDati& dati, const QString& numurs) {
    TAtkartPZNumuriJautajums d(owner, dati);
    d.RaditNumuru(numurs);
    d.showModal();
    switch (d.Izvele) {
    case 1:
        return PZNumuraIzvele::Paturet;
    case 2:
        return PZNumuraIzvele::Nakamais;
    default:
        return PZNumuraIzvele::NeSaglabat;
    }
}

void TAtkartPZNumuriJautajums::created() {
    ui::setFontSize(this, Sesija.FontaIzmers);
}

QWidget* GetAtkartPZNumuriJautajums(QWidget* owner, TMainFormDati& dati) {
    static TAtkartPZNumuriJautajums* logs = nullptr;
    return ui::getOrCreate(logs, owner, dati);
}
