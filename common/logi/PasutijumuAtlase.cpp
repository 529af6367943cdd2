#include "common/logi/PasutijumuAtlase.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

AtlasesPasutijums LasitPasutijumu(const db::Query& q) {
    AtlasesPasutijums p;
    p.isn = q.field(0).asInt();
    p.numurs = q.field(1).asString().trimmed();
    p.datums = q.field(2).asDate();
    p.summa = q.field(3).asDouble();
    p.no = q.field(4).asString();
    p.uz = q.field(5).asString();
    p.pircejs = q.field(6).asString();
    return p;
}

QString PasutijumaZime(const QString& numurs) {
    return QLatin1Char('|') + numurs.trimmed() + QLatin1Char('|');
}

db::Value KokmaterialuGrupa(db::Connection& c) {
    const int g = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISKOKMATPRECGRUP1 FROM N_ISI2"), {}, 0);
    return g ? db::Value(g) : db::Value();
}

std::vector<PasutijumaRinda> PasutijumaRindas(db::Connection& c, int pasutijums, bool kokmaterialu) {
    db::Query q(
        c, QStringLiteral("SELECT L.ISPRECE, L.CENA, L.DAUDZUMS, L.NODOKLIS FROM O_PASPRC L JOIN N_KLPREC "
                          "G ON G.ISN = L.ISPRECE WHERE L.ISPASPAV = :P AND G.ISPRGRUPA %1 :GR ORDER BY "
                          "L.ISN")
               .arg(kokmaterialu ? QStringLiteral("=") : QStringLiteral("IS DISTINCT FROM")));
    q.setParam(u"P", pasutijums);
    q.setParam(u"GR", KokmaterialuGrupa(c));
    std::vector<PasutijumaRinda> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back(
            {q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble(), q.field(3).asDouble()});
    return r;
}

TPasutijumuAtlaseSummari::TPasutijumuAtlaseSummari(QWidget* owner, const QString& formName)
    : ui::Form(owner, formName) {
    setWindowTitle(QStringLiteral("Pasūtījumu atlase (summārā)"));
    auto* l = new QVBoxLayout(this);
    auto* virsraksti = new QHBoxLayout;
    for (const char* t : {"Numurs", "Datums", "Summa", "Maršruts No", "Maršruts Uz", "Pircējs"})
        virsraksti->addWidget(new QLabel(QString::fromUtf8(t), this));
    l->addLayout(virsraksti);
    chkPasutSaraksts = new QListWidget(this);
    chkPasutSaraksts->setObjectName(QStringLiteral("chkPasutSaraksts"));
    chkPasutSaraksts->setFont(QFont(QStringLiteral("Courier New")));
    l->addWidget(chkPasutSaraksts);
    auto* apaksa = new QHBoxLayout;
    apaksa->addWidget(new QLabel(QStringLiteral("Atlasītā summa :"), this));
    shSumma = new QLineEdit(QStringLiteral("0.00"), this);
    shSumma->setObjectName(QStringLiteral("shSumma"));
    shSumma->setReadOnly(true);
    apaksa->addWidget(shSumma);
    btSave = new QPushButton(QStringLiteral("Saglabāt"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    apaksa->addWidget(btSave);
    apaksa->addWidget(btClose);
    l->addLayout(apaksa);
    connect(chkPasutSaraksts, &QListWidget::itemChanged, this, [this] { chkPasutSarakstsClick(); });
    connect(btSave, &QPushButton::clicked, this, [this] {
        if (btSaveClick()) accept();
    });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TPasutijumuAtlaseSummari::RaditPasutijumus(std::vector<AtlasesPasutijums> pasutijumi, bool arAtslegu) {
    m_pasutijumi = std::move(pasutijumi);
    const QSignalBlocker b(chkPasutSaraksts);
    chkPasutSaraksts->clear();
    for (size_t i = 0; i < m_pasutijumi.size(); ++i) {
        const AtlasesPasutijums& p = m_pasutijumi[i];
        QString teksts = QStringLiteral("%1 | %2  |  %3 | %4 | %5 | %6")
                             .arg(p.numurs, -15)
                             .arg(p.datums.toString(QStringLiteral("dd.MM.yyyy")), 10)
                             .arg(core::formatFloat(u"0.00", p.summa), 9)
                             .arg(p.no, -20)
                             .arg(p.uz, -20)
                             .arg(p.pircejs, -20);
        if (arAtslegu) teksts += QStringLiteral("           |%1").arg(p.isn);
        auto* it = new QListWidgetItem(teksts, chkPasutSaraksts);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
        it->setData(Qt::UserRole, int(i)); // key and sum stay in the list of orders, not in the text
    }
    shSumma->setText(QStringLiteral("0.00"));
}

std::vector<AtlasesPasutijums> TPasutijumuAtlaseSummari::Atzimeti() const {
    std::vector<AtlasesPasutijums> r;
    for (int i = 0; i < chkPasutSaraksts->count(); ++i) {
        const QListWidgetItem* it = chkPasutSaraksts->item(i);
        if (it->checkState() == Qt::Checked)
            r.push_back(m_pasutijumi[size_t(it->data(Qt::UserRole).toInt())]);
    }
    return r;
}

void TPasutijumuAtlaseSummari::chkPasutSarakstsClick() {
    double summa = 0;
    for (const AtlasesPasutijums& p : Atzimeti())
        summa += p.summa;
    shSumma->setText(core::formatFloat(u"0.00", core::roundMoney(summa)));
}
