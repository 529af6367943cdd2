/*
 * Shows a report's rows in a grid before it is accepted, and lets the user set the column widths
 * there. Sagatavot stores the connection, the statement and the column descriptions, and FormShow
 * runs the statement and builds the grid columns from them. Fields, descriptions and grid columns
 * are matched by position alone throughout. Accepting copies the widths back into the descriptions
 * and sets m_apstiprinats.
 */
#include "reports/brevnik/BrevnikBrowse.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "reports/brevnik/PrBrevnikForm.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

TBrevnikBrowse::TBrevnikBrowse(QWidget* owner) : ui::Form(owner, QStringLiteral("TBrevnikBrowse")) {
    setWindowTitle(QStringLiteral("Atskaites caurskates režīms"));
    auto* l = new QVBoxLayout(this);
    auto* pogas = new QHBoxLayout;
    spSave = new QPushButton(QStringLiteral("Apstiprināt"), this);
    spSave->setObjectName(QStringLiteral("spSave"));
    spSave->setToolTip(QStringLiteral("Saglabāt atskaiti sarakstā"));
    cpClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    cpClose->setObjectName(QStringLiteral("cpClose"));
    for (QPushButton* b : {spSave, cpClose}) {
        // Without this, Enter pressed elsewhere in the dialog could set off one of the buttons.
        b->setAutoDefault(false);
        pogas->addWidget(b);
    }
    pogas->addStretch();
    l->addLayout(pogas);
    grdCaurskate = new ui::Grid(this, QStringLiteral("grdCaurskate"));
    // the widths are the report columns' own, never a layout kept for the grid
    grdCaurskate->restoreLayout();
    grdCaurskate->setLayoutName(QStringLiteral("TBrevnikBrowse.grdCaurskate"));
    // spSaveClick reads the widths by position, so the user must not be able to change the column
    // order.
    grdCaurskate->header()->setSectionsMovable(false);
    // numbers as the printed report writes them, with the decimals of their dictionary field
    grdCaurskate->setShownValue([this](const db::DataSet& ds, int row, qint64 key) -> QString {
        if (key >= ds.fieldCount()) return {};
        const int i = int(key);
        if (size_t(i) < m_maskas.size() && !m_maskas[size_t(i)].isEmpty())
            return db::DataSet::formatValue(ds.value(row, i), ds.fieldDef(i), m_maskas[size_t(i)]);
        return ds.displayText(row, i);
    });
    l->addWidget(grdCaurskate, 1);
    resize(900, 560);
    // Comes after the buttons and the grid have been created, so that they are there to be
    // translated.
    TranslateForm(this);
    connect(spSave, &QPushButton::clicked, this, [this] { spSaveClick(); });
    connect(cpClose, &QPushButton::clicked, this, [this] { reject(); });
}

TBrevnikBrowse::~TBrevnikBrowse() {
    // The data set reads through the transaction in m_tr, so it is closed before the members are
    // destroyed.
    m_ds.close();
}

void TBrevnikBrowse::created() {
    UzstaditFontu(this);
}

// Only a pointer to the connection is kept, so the connection must outlive the form's use of it.
// All four values are set before FormShow, which reads them.
void TBrevnikBrowse::Sagatavot(db::Connection& c, const QString& sql, const std::vector<MyRec>& ailes,
                               const QString& lietotajs) {
    m_c = &c;
    m_sql = sql;
    m_lietotajs = lietotajs;
    m_ailes = ailes;
    FormShow();
}

void TBrevnikBrowse::FormShow() {
    m_apstiprinats = false;
    // The data set is closed before its old transaction is released. The new one stays in m_tr
    // after this method, because the grid goes on reading through it.
    m_ds.close();
    m_tr.reset();
    try {
        m_tr = m_c->newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
        m_ds.setConnection(*m_c, m_tr.get());
        m_ds.setSelectSql(m_sql);
        m_ds.open();
        std::vector<ui::ColumnSpec> k;
        QSet<QString> vardi;
        // One mask per field, emptied on each showing, so none is left over from an earlier
        // statement.
        m_maskas.assign(size_t(m_ds.fieldCount()), QString());
        for (int i = 0; i < m_ds.fieldCount(); ++i) {
            ui::ColumnSpec s;
            const db::FieldDef& d = m_ds.fieldDef(i);
            s.field = d.name;
            // two tables' columns of one name (goods' and clients' GNOS): the later ones by position
            const bool pecVietas = vardi.contains(d.name);
            // If fields 1 and 4 are both called GNOS, field 1 keeps its name and field 4 becomes
            // "#4" with key 4. The alignment is then set by hand from the field's type.
            if (pecVietas) {
                s.field = QStringLiteral("#%1").arg(i);
                s.key = i;
                s.align = d.type == db::FieldType::Integer || d.type == db::FieldType::Real
                              ? int(Qt::AlignRight | Qt::AlignVCenter)
                              : int(Qt::AlignLeft | Qt::AlignVCenter);
            }
            vardi.insert(d.name);
            // Fields beyond the descriptions are still shown, but get no title, width or mask from
            // here.
            if (i < int(m_ailes.size())) {
                s.title = m_ailes[size_t(i)].FIELD_DESC;
                s.width = qMin(m_ailes[size_t(i)].pikseli, MaxPlatums);
                const bool skaitlis = d.type == db::FieldType::Integer || d.type == db::FieldType::Real;
                // A mask needs both a numeric database field and the dictionary type "N"; a number
                // described otherwise keeps its default form.
                if (skaitlis && m_ailes[size_t(i)].FIELD_TYPE == QLatin1String("N"))
                    m_maskas[size_t(i)] = TPrBrevnik::SkaitluMaska(m_ailes[size_t(i)], 0);
            }
            // a column by name shows through the data set's own format, one by position through the grid's
            if (!pecVietas) m_ds.setDisplayFormat(d.name, m_maskas[size_t(i)]);
            k.push_back(s);
        }
        grdCaurskate->bind(m_ds, std::move(k));
        // The limit is applied again after binding, since a column without a description had no
        // width set above.
        for (int i = 0; i < grdCaurskate->columnCount(); ++i)
            if (grdCaurskate->columnWidth(i) > MaxPlatums) grdCaurskate->setColumnWidth(i, MaxPlatums);
    } catch (const core::Error& e) {
        // The error ends in a message and is not passed on, so the caller gets no exception and
        // the form stays usable for closing.
        ui::msg().show(TranslateLine(QStringLiteral("PrBrevnik"), QStringLiteral("QuickRep1BeforePrint1"),
                                     QStringLiteral("Veidojot atkaiti Jūs esat pielauduši kļūdu !!!\n\n")) +
                           BrevnikKluda(*m_c, m_lietotajs, QStringLiteral("TBrevnikBrowse::FormShow"), e),
                       {}, ui::Icon::Error);
    }
}

void TBrevnikBrowse::spSaveClick() {
    // Stops at the shorter of the two lists, since the statement may return more or fewer columns
    // than are described.
    for (int i = 0; i < grdCaurskate->columnCount() && i < int(m_ailes.size()); ++i)
        m_ailes[size_t(i)].pikseli = grdCaurskate->columnWidth(i);
    // Set before accept() ends the dialog. FormShow resets it, so closing with cpClose leaves it
    // false.
    m_apstiprinats = true;
    accept();
}
