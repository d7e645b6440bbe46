#include "engine/platform/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/AppIdentity.h"
#include "engine/platform/CorruptCopyName.h"
#include "engine/platform/StorageSync.h"

namespace engine {
namespace {

// The application's mark on its store (AppIdentity::storeMark), as SQLite reports it.
std::string StoreMark() { return std::to_string(AppIdentity::Current().storeMark); }

constexpr const char* kColumns = "key,value";
constexpr int kBusyMilliseconds = 1000;

struct CloseDatabase {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// The file is there but is not a usable store of ours; it gets kept aside.
struct NotOurStore : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(sqlite3* database, int code) {
  const std::string message = sqlite3_errmsg(database);
  const int primary = code & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) throw NotOurStore(message);
  throw std::runtime_error(message);
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (code != SQLITE_OK) Fail(database, code);
  return Statement(statement);
}

void Execute(sqlite3* database, const char* sql) {
  const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Fail(database, code);
}

// The first column of the first row as text ("" when there is no row or it is null).
std::string QueryText(sqlite3* database, const char* sql) {
  Statement statement = Prepare(database, sql);
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_DONE) return "";
  if (code != SQLITE_ROW) Fail(database, code);
  const auto* text = sqlite3_column_text(statement.get(), 0);
  return text ? reinterpret_cast<const char*>(text) : "";
}

Database OpenFile(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database database(raw);
  if (code != SQLITE_OK) {
    throw std::runtime_error(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
  }
  sqlite3_extended_result_codes(raw, 1);
  // Another process briefly holding the write lock (a backup, an inspecting tool) is waited
  // for rather than failing the save at once.
  sqlite3_busy_timeout(raw, kBusyMilliseconds);
  return database;
}

void CreateSchema(sqlite3* database) {
  const std::string sql =
      "BEGIN;"
      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID;"
      "PRAGMA application_id = " + StoreMark() + ";"
      "COMMIT;";
  Execute(database, sql.c_str());
}

// Checks the file before changing anything in it, then switches it to our journal settings.
void PrepareStore(sqlite3* database) {
  std::string check = QueryText(database, "PRAGMA quick_check");
  if (check != "ok") {
    std::replace(check.begin(), check.end(), '\n', ' ');  // the error stays one log line
    throw NotOurStore("integrity check: " + check);
  }
  const std::string applicationId = QueryText(database, "PRAGMA application_id");
  const std::string tableCount = QueryText(database, "SELECT count(*) FROM sqlite_schema");
  if (applicationId == "0" && tableCount == "0") {
    CreateSchema(database);
  } else if (applicationId != StoreMark()) {
    throw NotOurStore("a database of another program");
  } else if (QueryText(database, "SELECT group_concat(name, ',') FROM pragma_table_info('prefs')") != kColumns) {
    throw NotOurStore("an unknown table layout");
  }
  if (QueryText(database, "PRAGMA journal_mode = WAL") != "wal") throw std::runtime_error("WAL journal refused");
  // NORMAL loses nothing committed on a process crash; only power loss needs FULL.
  Execute(database, "PRAGMA synchronous = NORMAL");
}

// Moves the file and its journal companions under a new name; a stale journal left behind would
// otherwise be replayed into the fresh store.
std::filesystem::path KeepAside(const std::filesystem::path& file) {
  const std::filesystem::path kept = CorruptCopyName(file);
  std::filesystem::rename(file, kept);
  for (const char* companion : {"-wal", "-shm"}) {
    const std::filesystem::path from = file.string() + companion;
    std::error_code missing;
    std::filesystem::rename(from, kept.string() + companion, missing);
  }
  return kept;
}

Database OpenStore(const std::filesystem::path& file) {
  Database database = OpenFile(file);
  try {
    PrepareStore(database.get());
    return database;
  } catch (const NotOurStore& problem) {
    database.reset();
    const std::filesystem::path kept = KeepAside(file);
    Log::Error("Preference store {} is unreadable ({}); kept it as {} and started a fresh one", file.string(),
               problem.what(), kept.string());
  }
  database = OpenFile(file);
  PrepareStore(database.get());
  return database;
}

// Leaves a reused statement ready for its next use, whatever path the caller left by.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, index, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    // SQLite turns NaN into null on its own; null in this column therefore reads back as NaN.
    if (std::isnan(*real)) {
      sqlite3_bind_null(statement, index);
    } else {
      sqlite3_bind_double(statement, index, *real);
    }
  } else {
    BindText(statement, index, std::get<std::string>(value));
  }
}

// Text read as bytes, so an embedded NUL survives.
std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

PrefValue ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
    default: return ColumnText(statement, column);
  }
}

}  // namespace

struct SqlitePrefsBackend::Store {
  explicit Store(const std::filesystem::path& path)
      : file(path),
        database(OpenStore(path)),
        get(Prepare(database.get(), "SELECT value FROM prefs WHERE key = ?1")),
        set(Prepare(database.get(),
                    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                    "ON CONFLICT (key) DO UPDATE SET value = excluded.value")),
        remove(Prepare(database.get(), "DELETE FROM prefs WHERE key = ?1")),
        removeAll(Prepare(database.get(), "DELETE FROM prefs")),
        all(Prepare(database.get(), "SELECT key, value FROM prefs ORDER BY key")) {}

  // Runs a statement that returns no rows; false (with the reason in `failure`) when it fails.
  bool Run(sqlite3_stmt* statement, PrefsFailure& failure) const {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) return true;
    failure = Reason(code);
    return false;
  }

  bool Change(const PrefChange& change, PrefsFailure& failure) const {
    StatementUse statement(change.value ? set.get() : remove.get());
    BindText(statement.get(), 1, change.key);
    if (change.value) BindValue(statement.get(), 2, *change.value);
    return Run(statement.get(), failure);
  }

  bool ApplyChanges(const PrefBatch& batch, PrefsFailure& failure) const {
    if (batch.deleteAll) {
      StatementUse statement(removeAll.get());
      if (!Run(statement.get(), failure)) return false;
    }
    for (const PrefChange& change : batch.changes) {
      if (!Change(change, failure)) return false;
    }
    return true;
  }

  bool Execute(const char* sql, PrefsFailure& failure) const {
    const int code = sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    failure = Reason(code);
    return false;
  }

  std::string Reason(int code) const {
    const std::string message = sqlite3_errmsg(database.get());
    const std::string meaning = sqlite3_errstr(code);
    if (message == meaning) return fmt::format("{}: {}", file.string(), message);
    return fmt::format("{}: {} ({})", file.string(), message, meaning);
  }

  void LogFailure(std::string_view what, int code) const {
    Log::Error("Preference store failed to {}: {}", what, Reason(code));
  }

  std::filesystem::path file;
  Database database;
  Statement get;
  Statement set;
  Statement remove;
  Statement removeAll;
  Statement all;
};

SqlitePrefsBackend::SqlitePrefsBackend(const std::filesystem::path& file) try
    : store_(std::make_unique<Store>(file)) {
} catch (const std::exception& error) {
  throw std::runtime_error("cannot open the preference store " + file.string() + ": " + error.what());
}

SqlitePrefsBackend::~SqlitePrefsBackend() = default;

std::optional<PrefValue> SqlitePrefsBackend::Get(const std::string& key) const {
  StatementUse statement(store_->get.get());
  BindText(statement.get(), 1, key);
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_ROW) return ColumnValue(statement.get(), 0);
  if (code != SQLITE_DONE) store_->LogFailure("read \"" + key + "\"", code);
  return std::nullopt;
}

PrefsFailure SqlitePrefsBackend::Apply(const PrefBatch& batch) {
  PrefsFailure failure;
  // IMMEDIATE takes the write lock first, so waiting for another writer happens in one place.
  if (!store_->Execute("BEGIN IMMEDIATE", failure)) return failure;
  if (store_->ApplyChanges(batch, failure) && store_->Execute("COMMIT", failure)) {
    StorageSync::Written();
    return std::nullopt;
  }
  PrefsFailure ignored;
  store_->Execute("ROLLBACK", ignored);  // a failed COMMIT may have rolled back already
  return failure;
}

PrefsFailure SqlitePrefsBackend::Flush() {
  const int code =
      sqlite3_wal_checkpoint_v2(store_->database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (code != SQLITE_OK) return store_->Reason(code);
  StorageSync::Written();
  return std::nullopt;
}

std::vector<PrefEntry> SqlitePrefsBackend::All() const {
  StatementUse statement(store_->all.get());
  std::vector<PrefEntry> entries;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    entries.push_back({ColumnText(statement.get(), 0), ColumnValue(statement.get(), 1)});
  }
  if (code != SQLITE_DONE) store_->LogFailure("list its keys", code);
  return entries;
}

}  // namespace engine
