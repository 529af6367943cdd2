/*
 * Provides the editing frame shared by the classifier cards and one concrete card made of plain
 * fields. Each showing runs FormShow, which in the plain card loads the row into m_rinda, fills
 * the editors and notes what each then holds. A save lays only the changed editors over a copy of
 * that row, so untouched columns keep the value that was read.
 */
#include "Klasifikatori/koki/KlasifikatoraKarte.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TKlasifikatoraKarte::TKlasifikatoraKarte(QWidget* owner, TMainFormDati& dati, const QString& formName,
                                         const QString& virsraksts)
    : ui::Form(owner, formName), Sesija(dati) {
    setWindowTitle(virsraksts);
    auto* galvenais = new QVBoxLayout(this);
    m_saturs = new QVBoxLayout;
    galvenais->addLayout(m_saturs);
    auto* pogas = new QHBoxLayout;
    Saglabat = new QPushButton(QStringLiteral("&Saglabāt"), this);
    Saglabat->setObjectName(QStringLiteral("SaglabatN_PRGRUP"));
    connect(Saglabat, &QPushButton::clicked, this, [this] { SaglabatN_PRGRUPClick(); });
    Atlikt = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    Atlikt->setObjectName(QStringLiteral("Atlikt"));
    connect(Atlikt, &QPushButton::clicked, this, [this] { reject(); });
    pogas->addStretch();
    pogas->addWidget(Saglabat);
    pogas->addWidget(Atlikt);
    galvenais->addLayout(pogas);
}

void TKlasifikatoraKarte::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    FormShow();
}

void TKlasifikatoraKarte::pievienotLaukus(QFormLayout* forma, QWidget* vecaks,
                                          std::span<const KartesKolonna> kolonnas) {
    for (const KartesKolonna& k : kolonnas) {
        QWidget* w = KartesLaukaIzveide(vecaks, k);
        // The editors are found again by column name, so a name listed twice would leave the first
        // editor on the form but never filled or read.
        Lauki.insert(QLatin1String(k.kolonna), w);
        if (qobject_cast<QCheckBox*>(w))
            forma->addRow(w);
        else
            forma->addRow(QString::fromUtf8(k.virsraksts), w);
    }
}

void TKlasifikatoraKarte::raditLaukus() {
    m_paraditais.clear();
    for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it) {
        KartesRadit(it.value(), m_rinda.value(it.key()));
        // The note is read back from the editor, not taken from the row, because the two can
        // differ: an empty text column comes back as "". A column the row lacks gets no note, so
        // nolasitLaukus passes its editor's value on even if nobody touched it.
        if (m_rinda.contains(it.key())) m_paraditais.insert(it.key(), KartesVertiba(it.value()));
    }
}

void TKlasifikatoraKarte::nolasitLaukus(KokaRinda& r) const {
    for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it) {
        if (KartesLaukaVeids(it.value()) == KartesLauks::Lasams) continue;
        const db::Value v = KartesVertiba(it.value());
        // For example, a NULL text column was noted as "" and still reads "", so r keeps the NULL;
        // once "abc" is typed the two differ and "abc" goes into r.
        if (const auto p = m_paraditais.constFind(it.key()); p != m_paraditais.cend() && *p == v) continue;
        r.insert(it.key(), v);
    }
}

void TKlasifikatoraKarte::nemainitieKaNolasiti(KokaRinda& r) const {
    // Works on the whole row to be written, so it also covers columns a card fills without an
    // editor in Lauki. If atcereties was not called, m_sakuma is empty and r stays unchanged.
    for (auto it = r.begin(); it != r.end(); ++it)
        if (const auto s = m_sakuma.constFind(it.key()); s != m_sakuma.cend() && *s == it.value())
            it.value() = m_rinda.value(it.key());
}

void TKlasifikatoraKarte::garumiNoTabulas(const QString& tabula) {
    if (m_garumi || !Sesija.ZOVADE_DB) return;
    // Set only once there is a connection, so a card shown without one tries again at its next
    // showing.
    m_garumi = true;
    for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it)
        if (auto* e = qobject_cast<QLineEdit*>(it.value()); e && KartesLaukaVeids(e) == KartesLauks::Teksts) {
            // The named array keeps the "table.column" text alive during the call, which is given
            // a bare pointer into it.
            const QByteArray kolonna = (tabula + QLatin1Char('.') + it.key()).toLatin1();
            ui::limitToColumns(*Sesija.ZOVADE_DB, {{e, kolonna.constData()}});
        }
}

bool TKlasifikatoraKarte::skaitliLasami() {
    // Lauki is a QMap, so the fields are checked in order of column name, not in their order on
    // the card.
    for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it) {
        auto* e = qobject_cast<QLineEdit*>(it.value());
        if (!e || e->isReadOnly() || KartesLaukaVeids(e) != KartesLauks::Skaitlis) continue;
        if (!ui::fieldNumber(e)) {
            e->setFocus();
            return false;
        }
    }
    return true;
}

void TKlasifikatoraKarte::obligatsNosaukums() {
    // The card must have a GNOS column; without it value() gives null and the next line would
    // dereference it.
    QWidget* nos = Lauki.value(QStringLiteral("GNOS"));
    nos->setFocus();
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa, {nos}, ObligatoKrasojums::Stils);
}

QString TKlasifikatoraKarte::lauks(const QString& kolonna) const {
    // An unknown column, or one whose editor is not a line edit, gives the same empty text as a
    // blank field.
    const auto* e = qobject_cast<const QLineEdit*>(Lauki.value(kolonna));
    return e ? e->text() : QString();
}

TVienkarsaKarte::TVienkarsaKarte(QWidget* owner, TMainFormDati& dati, const Apraksts& a)
    : TKlasifikatoraKarte(owner, dati, a.formName, a.virsraksts), m_apraksts(a) {
    auto* forma = new QFormLayout;
    m_saturs->addLayout(forma);
    pievienotLaukus(forma, this, a.kolonnas);
    // m_kolonnas is the column list handed to the save: the read-only fields are left out, and
    // four columns that do not come from the card's table are added.
    for (const KartesKolonna& k : a.kolonnas)
        if (k.veids != KartesLauks::Lasams) m_kolonnas << QLatin1String(k.kolonna);
    m_kolonnas << QStringLiteral("IEVDAT") << QStringLiteral("IEVKODS") << QStringLiteral("EDITDAT")
               << QStringLiteral("EDITKODS");
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void TVienkarsaKarte::created() {
    UzstaditFontu(this);
}

void TVienkarsaKarte::FormShow() {
    ensureCreated();
    garumiNoTabulas(m_apraksts.tabula);
    // With Isn 0 the row is empty, so raditLaukus notes nothing and the save passes on each
    // editable field.
    m_rinda = Isn != 0 ? KokaRindaNolasit(*Sesija.ZOVADE_DB, m_apraksts.tabula, Isn) : KokaRinda();
    raditLaukus();
    obligatsNosaukums();
}

void TVienkarsaKarte::SaglabatN_PRGRUPClick() {
    if (lauks(QStringLiteral("GNOS")).isEmpty()) {
        ui::msg().show(
            TranslateLine(m_apraksts.zinasForma, QStringLiteral("SaglabatN_PRGRUPClick1"), m_apraksts.zina));
        return;
    }
    // A copy is filled, so after a refused save m_rinda still holds the row as read and the next
    // attempt compares against the same values.
    KokaRinda r = m_rinda;
    nolasitLaukus(r);
    try {
        // Isn changes only if the call returns. A refusal for lack of rights leaves it alone and
        // keeps the card open with what was typed; other exceptions pass on to the caller.
        Isn = KokaRindaSaglabat(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_apraksts.tiesibas,
                                m_apraksts.tabula, m_kolonnas, r, Isn, TikkoIevietota);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    // Rinda() now gives the saved values to whoever opened the card.
    m_rinda = r;
    accept();
}
