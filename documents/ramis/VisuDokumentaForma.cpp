/*
 * Builds the shared dialog frame that registers derive from to run a writer. The constructor puts
 * the form rows first in the vertical layout, so a row added at any time stays above what Pogas
 * and Apaksa append. A click on the writing button goes to the derived class's Izpildit, which can
 * wrap its writer in Rakstit and hand a refusal to BezAtteikuma. Both turn a failure into a shown
 * message and false, and false leaves the dialog open for another try.
 */
#include "documents/ramis/VisuDokumentaForma.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TVisuDokumentaForma::TVisuDokumentaForma(QWidget* owner, const QString& formasVards,
                                         const QString& virsraksts)
    : ui::Form(owner, formasVards) {
    setWindowTitle(virsraksts);
    m_izkartojums = new QVBoxLayout(this);
    m_rindas = new QFormLayout;
    m_izkartojums->addLayout(m_rindas);
}

QComboBox* TVisuDokumentaForma::Saraksts(const QString& uzraksts, const char* vards) {
    auto* k = new QComboBox(this);
    k->setObjectName(QString::fromLatin1(vards));
    k->setMaxVisibleItems(15);
    k->setMinimumWidth(260);
    m_rindas->addRow(uzraksts, k);
    return k;
}

QLineEdit* TVisuDokumentaForma::Lauks(const QString& uzraksts, const char* vards) {
    auto* l = new QLineEdit(this);
    l->setObjectName(QString::fromLatin1(vards));
    m_rindas->addRow(uzraksts, l);
    return l;
}

void TVisuDokumentaForma::Rinda(QWidget* w) {
    m_rindas->addRow(w);
}

// The two buttons go back through references, so the derived class can keep them in its own
// members. The click handler captures only `this` and calls Izpildit virtually at the time of the
// click, when the derived object is complete.
void TVisuDokumentaForma::Pogas(const QString& teksts, const char* izpilditVards, const char* aizvertVards,
                                QPushButton*& izpildit, QPushButton*& aizvert) {
    auto* p = new QHBoxLayout;
    izpildit = new QPushButton(teksts, this);
    izpildit->setObjectName(QString::fromLatin1(izpilditVards));
    aizvert = new QPushButton(QStringLiteral("&Aizvērt"), this);
    aizvert->setObjectName(QString::fromLatin1(aizvertVards));
    p->addStretch();
    p->addWidget(izpildit);
    p->addWidget(aizvert);
    m_izkartojums->addLayout(p);
    connect(izpildit, &QPushButton::clicked, this, [this] {
        if (Izpildit()) accept();
    });
    connect(aizvert, &QPushButton::clicked, this, [this] { reject(); });
}

void TVisuDokumentaForma::Apaksa(QWidget* w) {
    m_izkartojums->addWidget(w);
}

void TVisuDokumentaForma::Pabeigt() {
    TranslateForm(this);
    UzstaditFontu(this);
}

// Only core::Error is turned into a message here; an exception of another type passes on to the
// caller.
bool TVisuDokumentaForma::Rakstit(const std::function<void()>& rakstit) {
    try {
        rakstit();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    return true;
}

bool TVisuDokumentaForma::BezAtteikuma(int nr, const QString& forma, const QString& atslega,
                                       const QString& teksts) {
    if (nr == 0) return true;
    ui::msg().show(forma.isEmpty() ? teksts : TranslateLine(forma, atslega, teksts));
    return false;
}

// The statement must give the key in column 0 and the name in column 1. A handler already
// connected to the list's index change can fire while the list is being filled.
void AizpilditSarakstu(QComboBox* saraksts, db::Connection& c, const QString& sql, bool tuksa, int izvele) {
    saraksts->clear();
    if (tuksa) saraksts->addItem(QString(), 0);
    db::Query q(c, sql);
    for (q.open(); !q.eof(); q.next())
        saraksts->addItem(q.field(1).asString().trimmed(), q.field(0).asInt());
    // findData gives -1 for a key that is not in the list, and qMax lifts it to 0, because index
    // -1 would leave nothing chosen.
    saraksts->setCurrentIndex(qMax(0, saraksts->findData(izvele)));
}
