/*
 * Asks what to do about a repeated waybill number and returns the answer as PZNumuraIzvele. Each
 * button stores its number, 1, 2 or 3, in Izvele and closes the window, and
 * JautatAtkartotuPZNumuru() translates that number. It makes a new window for each question, so no
 * earlier answer can linger.
 */
#include "documents/izrakstisana/AtkartPZNumuriJautajumsForm.h"
#include "common/data/MainFormDati.h"
#include "common/logi/TulkotLogu.h"
#include <QHBoxLayout>
#include <QPushButton>

TAtkartPZNumuriJautajums::TAtkartPZNumuriJautajums(QWidget* owner)
    : ui::Form(owner, QStringLiteral("AtkartPZNumuriJautajums")) {
    setWindowTitle(QStringLiteral("Atkārtojas pavadzīmju numuri"));
    auto* l = new QHBoxLayout(this);
    const auto poga = [&](const char* name, const QString& text, int izvele) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        l->addWidget(b);
        // izvele is captured by value, because the handler outlives the call of poga that received
        // it.
        connect(b, &QPushButton::clicked, this, [this, izvele] {
            Izvele = izvele;
            done(izvele);
        });
        return b;
    };
    BtSaglabat = poga("BtSaglabat", QStringLiteral("Saglabāt"), 1);
    BtPedejais = poga("BtPedejais", QStringLiteral("Dot pēdējo pavadzīmes numuru"), 2);
    BtNeSaglabat = poga("BtNeSaglabat", QStringLiteral("NEsaglabāt"), 3);
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this);
}

PZNumuraIzvele JautatAtkartotuPZNumuru(QWidget* owner) {
    TAtkartPZNumuriJautajums d(owner);
    d.showModal();
    switch (d.Izvele) {
    case 1:
        return PZNumuraIzvele::Paturet;
    case 2:
        return PZNumuraIzvele::Nakamais;
    // Not saving is the answer for 3 and for any other value, so only an explicit 1 or 2 leads
    // elsewhere.
    default:
        return PZNumuraIzvele::NeSaglabat;
    }
}

void TAtkartPZNumuriJautajums::created() {
    if (MainFormDati) ui::setFontSize(this, MainFormDati->FontaIzmers);
}

QWidget* GetAtkartPZNumuriJautajums(QWidget* owner) {
    static TAtkartPZNumuriJautajums* logs = nullptr;
    return ui::getOrCreate(logs, owner);
}
