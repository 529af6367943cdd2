/*
 * Shows and stores the two settings for splitting an article code into article and quantity. The
 * dialog fills its fields from the registry when it is built and writes them back as it closes,
 * while LasitDekodesanu lets other code read the stored values without the window. Reader and
 * writer share one key and the same two value names, so a change to either has to be made on both
 * sides.
 */
#include "documents/atlikumi/ArtikulaDekodeForm.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/registry/RegKey.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kDekodesanasAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\AtlikumiDekode");
TArtikulaDekode* g_dekode = nullptr;
} // namespace

// Opens the key without creating it, so asking for the settings leaves the registry as it was. The
// caller can tell "never stored" (nullopt) from "stored and switched off".
std::optional<atlikumi::ArtikulaDekodesana> LasitDekodesanu() {
    reg::RegKey k;
    if (!k.keyExists(kDekodesanasAtslega) || !k.openKey(kDekodesanasAtslega, false)) return std::nullopt;
    atlikumi::ArtikulaDekodesana d;
    d.prefix = k.readString(QStringLiteral("Prefix"));
    // A flag that cannot be read counts as off, and the prefix already read is still returned.
    try {
        d.dekodet = k.readBool(QStringLiteral("Dekodet"));
    } catch (const reg::Error&) {
        d.dekodet = false;
    }
    return d;
}

TArtikulaDekode::TArtikulaDekode(QWidget* owner) : ui::Form(owner, QStringLiteral("ArtikulaDekode")) {
    setWindowTitle(QStringLiteral("Artikula dekodēšana"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinMaxButtonsHint);
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Artikula prefix :"), this), 0, 0);
    shPrefix = new QLineEdit(this);
    shPrefix->setObjectName(QStringLiteral("shPrefix"));
    l->addWidget(shPrefix, 0, 1);
    chkSadalit = new QCheckBox(QStringLiteral("Pie datu ievada artikulu dekodēt artikulā un daudzumā"), this);
    chkSadalit->setObjectName(QStringLiteral("chkSadalit"));
    l->addWidget(chkSadalit, 1, 0, 1, 2);
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    l->addWidget(btOK, 2, 1);
    TranslateForm(this);
    // Without a stored key the prefix stays empty and the box unchecked.
    if (const auto d = LasitDekodesanu()) {
        shPrefix->setText(d->prefix);
        chkSadalit->setChecked(d->dekodet);
    }
    connect(btOK, &QPushButton::clicked, this, [this] { accept(); });
    UzstaditFontu(this);
}

// Accepting and rejecting a dialog both end in done, so closing it without OK stores the fields as
// well.
void TArtikulaDekode::done(int r) {
    // however the dialog closes, what it shows is stored
    reg::RegKey k;
    // Passing true creates the key at the first store. If it cannot be opened, the values are not
    // written and the dialog still closes.
    if (k.openKey(kDekodesanasAtslega, true)) {
        k.writeString(QStringLiteral("Prefix"), shPrefix->text());
        k.writeBool(QStringLiteral("Dekodet"), chkSadalit->isChecked());
    }
    ui::Form::done(r);
}

TArtikulaDekode* GetArtikulaDekode(QWidget* owner) {
    return ui::getOrCreate(g_dekode, owner);
}
