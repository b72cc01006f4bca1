# Nyt PowerShell-script
Write-Host "Hej verden"
