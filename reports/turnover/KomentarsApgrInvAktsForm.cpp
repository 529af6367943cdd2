/*
 * Keeps two multi-line comments in the registry and offers a dialog to edit them. The dialog's
 * constructor fills its two boxes through LasitInvAktaKomentarus, and closing() writes both back
 * through SaglabatInvAktaKomentarus. Reading splits a text at line feeds and saving puts one after
 * each line, so the two formats must change together. The inventory act report calls the same
 * reader, so it prints what was last saved, not what an open dialog shows.
 */
#include "reports/turnover/KomentarsApgrInvAktsForm.h"

#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/registry/RegKey.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TKomentarsApgrInvAkts* KomentarsApgrInvAkts = nullptr;

TKomentarsApgrInvAkts* GetKomentarsApgrInvAkts(QWidget* owner) {
    return ui::getOrCreate(KomentarsApgrInvAkts, owner);
}

namespace {

QString Atslega() {
    return reg::root() + QStringLiteral("\\KomentarsApgrInvAkts");
}

// The lines a box shows; a final line feed ends the last line rather than starting an empty one, so
// opening and closing the dialog leaves the stored text as it was.
QString LodzinaTeksts(QStringList rindas) {
    // An emptied box is stored as one line feed, which reads back as two empty lines; one is
    // dropped and the box shows nothing. The size check leaves the single empty line of an empty
    // text alone.
    if (rindas.size() > 1 && rindas.last().isEmpty()) rindas.removeLast();
    return rindas.join(QLatin1Char('\n'));
}

} // namespace

InvAktaKomentari LasitInvAktaKomentarus() {
    InvAktaKomentari k;
    reg::RegKey r;
    if (!r.openKey(Atslega(), false)) return k;
    k.pirms = r.readString(QStringLiteral("PirmsAtskaites")).split(QLatin1Char('\n'));
    k.pec = r.readString(QStringLiteral("PecAtskaites")).split(QLatin1Char('\n'));
    return k;
}

void SaglabatInvAktaKomentarus(const QStringList& pirms, const QStringList& pec) {
    const auto teksts = [](const QStringList& rindas) {
        QString t;
        for (const QString& r : rindas)
            t += r + QLatin1Char('\n');
        return t;
    };
    reg::RegKey r;
    r.openKey(Atslega(), true);
    r.writeString(QStringLiteral("PirmsAtskaites"), teksts(pirms));
    r.writeString(QStringLiteral("PecAtskaites"), teksts(pec));
}

TKomentarsApgrInvAkts::TKomentarsApgrInvAkts(QWidget* owner)
    : ui::Form(owner, QStringLiteral("KomentarsApgrInvAkts")) {
    setWindowTitle(QStringLiteral("Komentārs pie inventarizācijas akta formas"));
    auto* l = new QVBoxLayout(this);
    // g and e are references to the form's own pointers, so a call both builds a box and sets the
    // members that FormClose and the code below use.
    const auto lodzins = [&](QGroupBox*& g, QPlainTextEdit*& e, const char* nosaukums, const char* virsraksts,
                             const char* lauks) {
        g = new QGroupBox(QString::fromUtf8(virsraksts), this);
        g->setObjectName(QString::fromLatin1(nosaukums));
        e = new QPlainTextEdit(g);
        e->setObjectName(QString::fromLatin1(lauks));
        (new QVBoxLayout(g))->addWidget(e);
        l->addWidget(g);
    };
    lodzins(gbPirms, edPirmsAtskaites, "gbPirms", "Pirms atskaites", "edPirmsAtskaites");
    lodzins(gbPec, edPecAtskaites, "gbPec", "Atskaites beigās", "edPecAtskaites");
    BitBtn1 = new QPushButton(QStringLiteral("Aizvērt"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto* pogas = new QHBoxLayout;
    pogas->addStretch();
    pogas->addWidget(BitBtn1);
    l->addLayout(pogas);
    resize(520, 420);
    setFixedSize(size());
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    TranslateForm(this, false);
    // The stored texts go in after TranslateForm has run, so it meets empty edits rather than the
    // user's own words.
    const InvAktaKomentari k = LasitInvAktaKomentarus();
    edPirmsAtskaites->setPlainText(LodzinaTeksts(k.pirms));
    edPecAtskaites->setPlainText(LodzinaTeksts(k.pec));
    UzstaditFontu(this);
}

void TKomentarsApgrInvAkts::FormClose() {
    SaglabatInvAktaKomentarus(edPirmsAtskaites->toPlainText().split(QLatin1Char('\n')),
                              edPecAtskaites->toPlainText().split(QLatin1Char('\n')));
}

bool TKomentarsApgrInvAkts::closing() {
    FormClose();
    return true;
}
