-- The sample script patch. It replaces only the operation that exists to show, in the log, that a patch is in force.
Classes.UI_Updater.__Hotfix0_testpatch = function(self)
    print("The sample script patch is in force.")
end
