-- The sample script patch. It changes nothing, and shows in the log that a signed patch was fetched and run.
print("The sample script patch is in force.")
