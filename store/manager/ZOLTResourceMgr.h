#pragma once

#include "core/messages/BroadcastMessage.h"
#include "platform/Singleton.h"
#include "platform/Text.h"
#include "store/manager/ResourceObserverRegistry.h"
#include "store/manager/ResourceOpResult.h"
#include "store/provider/ResDB.h"
#include "store/rows/AuxiliaryData.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The one door to the resources: routes each change list to a provider, runs it in one transaction, tells
// the observers registered for the changed types and broadcasts one message per changed resource. Everything
// runs on the caller's thread; only look-ups may come from other threads, between Start and UnloadProviders.
class CZOLTResourceMgr : public CSingleton<CZOLTResourceMgr>, public IResourceObserverRegistry {
public:
    using OBSERVER_LIST = std::vector<std::unique_ptr<IRESOURCEDELEGATE>>;
    using OBSERVER_MAP = std::map<int, OBSERVER_LIST>;
    // Changed resources by type, types ascending, each type's resources in list order.
    using CHANGE_MAP = std::map<int, ZOLT_RESOURCE_LIST>;

    CZOLTResourceMgr() = default;
    ~CZOLTResourceMgr() override = default;

    // Once: opens the database provider as the main provider. Without one, changes are refused with 0x1000 and
    // look-ups find nothing.
    void Start();
    bool HasMainProvider() const { return main_ != nullptr; }
    // The database provider, for the data kept beside the resources that the manager does not wrap (parameter
    // files); empty before Start and after UnloadProviders.
    std::shared_ptr<CResDB> MainProvider() const { return main_; }
    // A provider after the main one; lists whose key begins with its name go to it.
    void AddProvider(std::shared_ptr<CResDB> provider);
    // Releases the extra providers (each told through its entry 1) and then the main one.
    void UnloadProviders();

    // Reads the names of "IncompatibleApplications" in SERVERCONFIG.xml; a missing or broken item changes nothing.
    void LoadCompatibilityList();
    bool IsIncompatibleApplication(std::string_view name) const { return incompatible_.contains(name); }

    // Observers are owned by the manager and called in registration order.
    void RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void SetScriptUpdateHook(SCRIPT_UPDATE_HOOK hook) override { scriptUpdateHook_ = std::move(hook); }

    // Changes: one result per item is appended to results; the answer is the list status (ListStatus). Add and
    // delete post their messages and then drop whatever the broadcaster did not take.
    RESULT_STATUS AddResources(const std::string& user, const std::string& groupId, const ZOLT_RESOURCE_LIST& resources,
        RESOURCE_OPRESULT_LIST& results, VMSG_LIST& messages);
    RESULT_STATUS ModifyResource(const ZOLT_RESOURCE_PTR& resource, bool notify = true);
    // Leaves the messages to the caller. Observers hear of it when notify is set, and always for matrices.
    RESULT_STATUS ModifyResources(RESOURCE_OPRESULT_LIST& results, int type, const ZOLT_RESOURCE_LIST& resources,
        VMSG_LIST& messages, bool notify);
    RESULT_STATUS DeleteResources(const std::string& user, const ZOLT_RESOURCE_LIST& resources,
        RESOURCE_OPRESULT_LIST& results, VMSG_LIST& messages);

    // Look-ups: empty answers without a provider.
    ZOLT_RESOURCE_PTR GetResource(int type, const std::string& oid, bool detailed, bool flag1 = false,
        bool flag2 = true) const;
    ZOLT_RESOURCE_PTR GetResourceByProvider(int type, bool detailed, bool flag1, bool flag2, const std::string& oid) const;
    ZOLT_RESOURCE_PTR FindFirstResource(int type, const RESDB_CONTEXT& context) const;
    RESULT_STATUS ListAllResources(int type, bool detailed, ZOLT_RESOURCE_LIST& list) const;
    RESULT_STATUS ListGroupChildren(const std::string& groupId, int& memberType, ZOLT_RESOURCE_LIST& members,
        ZOLT_RESOURCE_LIST& subgroups) const;
    // Cubes by identifier or else by name; one result per request, or per cube found.
    RESULT_STATUS FindCubeResources(const ZOLT_RESOURCE_LIST& requests, ZOLT_RESOURCE_LIST& found,
        RESOURCE_OPRESULT_LIST& results) const;
    // The models with a UI description of the type, in natural order, each once ("common" is none).
    RESULT_STATUS ListSupportedModels(int type, std::list<std::string>& names) const;

    // UI descriptions ("XML_UI." and a type name), matrix scripts (a name holding "SCRIPT_MATRIX") or custom
    // pixel data (any other name), as (key, value) pairs. Set and delete answer the list status of their pairs.
    RESULT_STATUS GetXmlData(const std::string& name, TEXT_PAIR_LIST& pairs) const;
    RESULT_STATUS SetXmlData(const std::string& name, const TEXT_PAIR_LIST& pairs);
    // Empties the key list.
    RESULT_STATUS DeleteXmlData(const std::string& name, std::list<std::string>& keys);

    // APP and VLINK signals need a command, and an APP's may not name an incompatible application; an
    // "INTERZOLT." server must name an address of this host.
    RESULT_STATUS CheckCompatibility(const ZOLT_RESOURCE& resource) const;

    // The step of the server init: Start, the compatibility list, the manager's own observers of external
    // resource servers, then every existing resource of each type that has add observers handed to them as if
    // just added (signals only when VLINK); nothing is posted. Fails with 0x10001:0x1000 without a provider.
    RESULT_STATUS Init();

private:
    void RegisterOwnObservers();
    void AnnounceExistingResources();
    // The providers in routing order: the main one first (when there is one), then the extra ones.
    std::vector<std::shared_ptr<CResDB>> Providers() const;
    // The first extra provider whose name begins the key (ignoring case), else the main one; may be null.
    std::shared_ptr<CResDB> Route(std::string_view key) const;
    // The last extra provider with that name (ignoring case).
    std::shared_ptr<CResDB> ExtraProviderNamed(std::string_view name) const;
    void Notify(const OBSERVER_MAP& observers, const CHANGE_MAP& changed) const;

    void OnExternalServersAdded(const ZOLT_RESOURCE_LIST& servers);
    void OnExternalServersModified(const ZOLT_RESOURCE_LIST& servers);
    void OnExternalServersDeleted(const ZOLT_RESOURCE_LIST& servers);

    bool started_ = false;
    std::shared_ptr<CResDB> main_;
    std::vector<std::shared_ptr<CResDB>> extra_;
    std::set<std::string, LessNoCase> incompatible_;
    OBSERVER_MAP addObservers_;
    OBSERVER_MAP modifyObservers_;
    OBSERVER_MAP deleteObservers_;
    SCRIPT_UPDATE_HOOK scriptUpdateHook_;
};

// A server of the sibling platform's own: its identifier holds "INTERZOLT." (any case). Adding or deleting one
// reaches the observers only: nothing is stored and nothing broadcast.
bool IsInterZoltResource(const ZOLT_RESOURCE& resource);

// Whether the program that a command line names is an incompatible application: a quoted path's file name,
// or an unquoted command as a whole, without leading blanks, compared ignoring case.
bool IsListedApplication(std::string_view command, const CZOLTResourceMgr& manager);
