#include "Klasifikatori/preces/Papildgrup3Form.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/logi/ObligatieLauki.h"
#include "common/output/Excelexport.h"

#include "Klasifikatori/koki/KokaDati.h"
#include "Klasifikatori/preces/PrecesUzlimes.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

Tn_papildgrup3* n_papildgrup3 = nullptr;

Tn_papildgrup3* GetN_papildgrup3(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_papildgrup3, owner, dati);
}

qint64 KopetRazotaju(db::Connection& c, const Lietotajs& l, qint64 avots) {
    PrasitTiesibas(l, RakstitajaVeids::PapildGrupas3, Darbiba::Jauns);
    db::SaveScope save(c);
    const qint64 isn = db::insertReturning(
        c,
        QStringLiteral(
            "INSERT INTO N_PAPILDGRUP3 (ISPARENT, GNOS, KODS, BILDE, IEVDAT, IEVKODS, EDITDAT, EDITKODS) "
            "SELECT ISPARENT, GNOS, KODS, BILDE, IEVDAT, IEVKODS, EDITDAT, EDITKODS FROM N_PAPILDGRUP3 "
            "WHERE ISN = :ISN RETURNING ISN"),
        {{"ISN", avots}});
    save.commit();
    return isn;
}

Tn_papildgrup3::Tn_papildgrup3(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_papildgrup3")), Sesija(dati) {
    setWindowTitle(QStringLiteral("3. Papildgrupa / Ražotājs (WWW)"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    v->addLayout(f);
    edGNOS = new QLineEdit(this);
    edGNOS->setObjectName(QStringLiteral("edGNOS"));
    edGNOS->setMaxLength(60);
    f->addRow(QStringLiteral("Nosaukums"), edGNOS);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumSize(200, 150);
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setToolTip(QStringLiteral("Attēla izvēle"));
    Image1->installEventFilter(this);
    v->addWidget(Image1, 1);
    auto* p = new QHBoxLayout;
    v->addLayout(p);
    btAttMAX = new QPushButton(QStringLiteral("Attēls MAX"), this);
    btAttMAX->setObjectName(QStringLiteral("btAttMAX"));
    btSave = new QPushButton(QStringLiteral("&Saglabāt"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    p->addWidget(btAttMAX);
    p->addStretch();
    p->addWidget(btSave);
    p->addWidget(btClose);
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(btAttMAX, &QPushButton::clicked, this, [this] { btAttMAXClick(); });
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void Tn_papildgrup3::created() {
    UzstaditFontu(this);
}

void Tn_papildgrup3::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    db::Connection& c = *Sesija.ZOVADE_DB;
    // a copy exists from the moment the card opens, saved or not
    if (IerakstaISN < 0) IerakstaISN = KopetRazotaju(c, Sesija.LietotajaDati(), -IerakstaISN);
    m_isn = IerakstaISN;
    const KokaRinda r = m_isn > 0 ? KokaRindaNolasit(c, QStringLiteral("N_PAPILDGRUP3"), m_isn) : KokaRinda();
    if (r.isEmpty()) m_isn = 0;
    edGNOS->setText(r.value(QStringLiteral("GNOS")).toString());
    m_bilde = r.value(QStringLiteral("BILDE")).toBytes();
    raditAttelu();
    edGNOS->setFocus();
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa, {edGNOS}, ObligatoKrasojums::Stils);
}

bool Tn_papildgrup3::eventFilter(QObject* o, QEvent* e) {
    if (o == Image1 && e->type() == QEvent::MouseButtonRelease) {
        Image1Click();
        return true;
    }
    return ui::Form::eventFilter(o, e);
}

void Tn_papildgrup3::raditAttelu() {
    QPixmap p;
    if (m_bilde.isEmpty() || !p.loadFromData(m_bilde)) {
        Image1->clear();
        return;
    }
    Image1->setPixmap(p.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Tn_papildgrup3::Image1Click() {
    const QString fails = ui::files().openFile(
        QStringLiteral("Kur atrodas attēla fails ?"),
        QStringLiteral("PNG faili (*.png *.PNG);;JPG faili (*.jpg *.JPG *.jpeg)"), QString());
    if (fails.isEmpty()) return;
    try {
        m_bilde = AttelsNoFaila(fails);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    raditAttelu();
}

void Tn_papildgrup3::btAttMAXClick() {
    const QString mape = DokumentuIzvade::Katalogs();
    const QString fails = LielaAttelaFails(mape, m_isn);
    if (!RakstitLieluAttelu(m_bilde, fails)) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("MaxBildeClick"),
                                     QStringLiteral("Nav attēla, ko parādīt !!!")));
        return;
    }
    if (!proc::openFile(fails))
        ui::msg().show(TranslateLine(QStringLiteral("Papildgrup3Form"), QStringLiteral("Attlunevaratvrt1"),
                                     QStringLiteral("Attēlu nevar atvērt: %1"))
                           .arg(fails));
}

void Tn_papildgrup3::btSaveClick() {
    if (edGNOS->text().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("n_projekts"), QStringLiteral("SaglabatN_PRGRUPClick1"),
                                     QStringLiteral("Nav ievadīts nosaukums !!!")));
        return;
    }
    db::Connection& c = *Sesija.ZOVADE_DB;
    KokaRinda r = m_isn > 0 ? KokaRindaNolasit(c, QStringLiteral("N_PAPILDGRUP3"), m_isn) : KokaRinda();
    r.insert(QStringLiteral("GNOS"), edGNOS->text());
    r.insert(QStringLiteral("BILDE"), m_bilde.isEmpty() ? db::Value() : db::Value(m_bilde));
    qint64 isn = 0;
    try {
        isn = KokaRindaSaglabat(
            c, Sesija.LietotajaDati(), RakstitajaVeids::PapildGrupas3, QStringLiteral("N_PAPILDGRUP3"),
            {QStringLiteral("GNOS"), QStringLiteral("BILDE"), QStringLiteral("IEVDAT"),
             QStringLiteral("IEVKODS"), QStringLiteral("EDITDAT"), QStringLiteral("EDITKODS")},
            r, m_isn);
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return;
    }
    if (m_isn == 0) IerakstaISN = isn;
    m_isn = isn;
    accept();
}
