/*
 * Builds the dialog for one entry of the database list and carries its Save button through check,
 * store and close. The constructor fills the fields from the stored entry, or leaves them blank
 * when the old name is empty. The old name then stays in m_vecais, where it tells the check and
 * the store whether they deal with a new entry, an edit or a rename. The password takes a separate
 * path: it is not shown, and a flag records whether the user touched its field.
 */
#include "app/DatuBazesIerakstsForm.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TDatuBazesIeraksts::TDatuBazesIeraksts(QWidget* owner, const QString& vecaisNosaukums)
    : ui::Form(owner, QStringLiteral("DatuBazesIeraksts")), m_vecais(vecaisNosaukums) {
    // the title of an entry being edited is set after the translation pass, which takes a window's
    // first title only
    setWindowTitle(QStringLiteral("Jauna datu bāze sarakstā"));
    auto* g = new QGridLayout(this);
    int rinda = 0;
    // Adds one label and edit pair as a grid row; rinda grows only with the second widget, so both
    // land in the same row. After the four fields it is 4, the row of the buttons.
    const auto lauks = [&](const char* vards, const char* etikete, const QString& teksts) {
        auto* l = new QLabel(QString::fromUtf8(etikete), this);
        // Drops the two-letter prefix, so "edCels" gives a label named "lblCels".
        l->setObjectName(QStringLiteral("lbl") + QLatin1String(vards).mid(2));
        auto* e = new QLineEdit(teksts, this);
        e->setObjectName(QLatin1String(vards));
        l->setBuddy(e);
        g->addWidget(l, rinda, 0);
        g->addWidget(e, rinda++, 1);
        return e;
    };
    const DatuBazesIeraksts e =
        vecaisNosaukums.isEmpty() ? DatuBazesIeraksts{} : LasitDatuBazesIerakstu(vecaisNosaukums);
    edNosaukums = lauks("edNosaukums", "Nosaukums sarakstā", e.Nosaukums);
    edCels = lauks("edCels", "Datu bāze (fails vai serveris:ceļš)", e.Cels);
    edCels->setMinimumWidth(fontMetrics().horizontalAdvance(
        QStringLiteral("serveris.firma.lv/3050:/var/lib/firebird/FIRMA.FDB")));
    edLietotajs = lauks("edLietotajs", "Datu bāzes lietotājs", e.Lietotajs);
    edLietotajs->setPlaceholderText(QStringLiteral("SYSDBA"));
    edParole = lauks("edParole", "Datu bāzes parole", QString());
    edParole->setEchoMode(QLineEdit::Password);
    // an edited entry keeps its stored password unless a new one is typed
    if (!vecaisNosaukums.isEmpty())
        edParole->setPlaceholderText(TranslateLine(QStringLiteral("DatuBazesIeraksts"),
                                                   QStringLiteral("ParoleNemainita"),
                                                   QStringLiteral("(nemainīta)")));
    // textEdited fires for the user's edits and not for setText. Typing something and erasing it
    // again also counts as a change, so an empty password can be given on purpose.
    connect(edParole, &QLineEdit::textEdited, this, [this] { m_paroleMainita = true; });
    btSaglabat = new QPushButton(QStringLiteral("Saglabāt"), this);
    btSaglabat->setObjectName(QStringLiteral("btSaglabat"));
    btSaglabat->setDefault(true);
    btAtcelt = new QPushButton(QStringLiteral("Atcelt"), this);
    btAtcelt->setObjectName(QStringLiteral("btAtcelt"));
    g->addWidget(btSaglabat, rinda, 0);
    g->addWidget(btAtcelt, rinda, 1, Qt::AlignRight);
    connect(btSaglabat, &QPushButton::clicked, this, [this] { btSaglabatClick(); });
    connect(btAtcelt, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    if (!vecaisNosaukums.isEmpty())
        setWindowTitle(TranslateLine(QStringLiteral("DatuBazesIeraksts"), QStringLiteral("TitleLabot"),
                                     QStringLiteral("Datu bāze sarakstā")));
}

void TDatuBazesIeraksts::btSaglabatClick() {
    DatuBazesIeraksts e;
    e.Nosaukums = edNosaukums->text().trimmed();
    e.Cels = edCels->text().trimmed();
    e.Lietotajs = edLietotajs->text().trimmed();
    // Not trimmed, unlike the other fields, since spaces can be part of a password.
    e.Parole = edParole->text();
    // A new entry has no stored password to keep, so its field counts as given even when blank.
    e.ParoleDota = m_vecais.isEmpty() || m_paroleMainita;
    const QString kluda = DatuBazesIerakstaKluda(e, m_vecais);
    if (!kluda.isEmpty()) {
        ui::msg().show(kluda, {}, ui::Icon::Warning);
        return;
    }
    try {
        SaglabatDatuBazesIerakstu(e, m_vecais);
    } catch (const core::Error& x) {
        ui::msg().show(x.message(), {}, ui::Icon::Error);
        return;
    }
    // Set before accept, so the name is in place when the closing dialog returns to its caller.
    Saglabatais = e.Nosaukums;
    accept();
}
