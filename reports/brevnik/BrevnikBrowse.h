#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include "reports/brevnik/BrevnikDati.h"
#include <memory>
#include <vector>

class QPushButton;
namespace ui {
class Grid;
}

// The on-screen look at a run's result before anything is produced: the rows read block by block
// in a read-only transaction, one column per report column titled by its description and as wide as
// the clerk made it last time (at most 600 pixels). Confirming keeps the widths the clerk dragged
// into the report columns; closing otherwise changes nothing.
class TBrevnikBrowse : public ui::Form {
public:
    explicit TBrevnikBrowse(QWidget* owner);
    ~TBrevnikBrowse() override;

    static constexpr int MaxPlatums = 600;

    // The statement and the report columns it selects, in order; shown modally, after which
    // apstiprinats() says whether the clerk confirmed and ailes() holds the widths. A failure to read
    // is logged in `lietotajs`' name.
    void Sagatavot(db::Connection& c, const QString& sql, const std::vector<MyRec>& ailes,
                   const QString& lietotajs = {});
    bool apstiprinats() const { return m_apstiprinats; }
    const std::vector<MyRec>& ailes() const { return m_ailes; }
    ui::Grid* grid() const { return grdCaurskate; }

protected:
    void created() override;

private:
    void FormShow();
    void spSaveClick();

    db::Connection* m_c = nullptr;
    std::unique_ptr<db::Transaction> m_tr;
    db::DataSet m_ds;
    QString m_sql, m_lietotajs;
    std::vector<MyRec> m_ailes;
    std::vector<QString> m_maskas; // by the statement's column: a number's mask, or none
    bool m_apstiprinats = false;
    ui::Grid* grdCaurskate;
    QPushButton *spSave, *cpClose;
};
