/*
 * Asks for two numbers and turns them into a total quantity and a note recording how it came
 * about. The window holds the raw texts; Rezultats passes them to VeiduDaudzumsNo, which does the
 * work without needing a window.
 */
#include "documents/pasutijumi/VeiduIevadsForm.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TVeiduIevads* VeiduIevads = nullptr;

TVeiduIevads* GetVeiduIevads(QWidget* owner) {
    return ui::getOrCreate(VeiduIevads, owner);
}

// "3" and " 12 " give the quantity 36 and the note "VEIDU.SK=3|SK.VEIDĀ=12". The note keeps the
// trimmed text as typed, not the parsed number. A parsed zero gives a quantity of 0, not an unset
// result.
std::optional<VeiduDaudzums> VeiduDaudzumsNo(const QString& veiduSkaits, const QString& daudzumsVeida) {
    const std::optional<double> a = core::parseNumber(veiduSkaits.trimmed());
    const std::optional<double> b = core::parseNumber(daudzumsVeida.trimmed());
    if (!a || !b) return std::nullopt;
    return VeiduDaudzums{*a * *b, QStringLiteral("VEIDU.SK=") + veiduSkaits.trimmed() +
                                      QStringLiteral("|SK.VEIDĀ=") + daudzumsVeida.trimmed()};
}

TVeiduIevads::TVeiduIevads(QWidget* owner) : ui::Form(owner, QStringLiteral("VeiduIevads")) {
    setWindowTitle(QStringLiteral("Veids + daudzums veidā"));
    auto* f = new QFormLayout(this);
    edVeiduSkaits = new QLineEdit(this);
    edVeiduSkaits->setObjectName(QStringLiteral("edVeiduSkaits"));
    edDaudzumsVeida = new QLineEdit(this);
    edDaudzumsVeida->setObjectName(QStringLiteral("edDaudzumsVeida"));
    btOK = new QPushButton(QStringLiteral("&OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    f->addRow(QStringLiteral("Veidu skaits"), edVeiduSkaits);
    f->addRow(QStringLiteral("Daudzums veidā"), edDaudzumsVeida);
    f->addRow(btOK);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    // Runs after the fields and the button exist, and once per instance, so GetVeiduIevads needs
    // no check for a new window.
    TranslateForm(this);
}

std::optional<VeiduDaudzums> TVeiduIevads::Rezultats() const {
    return VeiduDaudzumsNo(edVeiduSkaits->text(), edDaudzumsVeida->text());
}
